package com.mirelake;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The player class and its activity in one. It notes each call, and answers from another thread, as an SDK does. */
public class Player {
    public static Player currentActivity = new Player();
    private static final List<String> calls = new ArrayList<>();

    public static native void sendMessage(String objectName, String message, String text);
    public static native void reportLocation(double latitude, double longitude);
    public static native void reportHeading(float trueHeading, float magneticHeading, float accuracy);

    /** Notes the calling method's name and these arguments. */
    public static boolean note(Object... arguments) {
        return calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.deepToString(arguments));
    }

    public static String takeCalls() {
        String all = String.join(" ", calls);
        calls.clear();
        return all;
    }

    private static void answer(String message, String text) {
        new Thread(() -> sendMessage("Bridge", message, text)).start();
    }

    public void LoginGoogle() { answer("LoginGoogle", "google,g"); }
    public void LoginFaceBook() { answer("LoginFaceBook", "facebook,f"); }
    public void LoginHuaWei() { answer("LoginHuaWei", "huawei,h"); }
    public void Google_QueryProduct() { answer("Google_Product", null); }
    public void Google_BuyProduct(String product, String user, String recharge) {
        answer("Google_Product", product + "," + product.codePoints().count() + "," + user + recharge);
    }
    public void Google_ShowReview() { answer("Google_CompleteReview", ""); }

    public void Google_ConsumePuchase() { note(); }
    public void Google_SetClientConsume(boolean byClient) { note(byClient); }
    public void Google_SetGoogleAppID(String appId) { note(appId); }
    public void AIHelper_Init(String user, String name, String server) { note(user, name, server); }
    public void ShowAIHelper() { note(); }
    public void SendEvent_FireBase(String event, String key, String value) { note(event, key, value); }
    public void SendPurchase_FireBase(String a, float value, String b, String c, String d) { note(a, value, b, c, d); }
    public void Wechat_ShowPay(String a, String b, String c, String d, String e, String f) { note(a, b, c, d, e, f); }
    public boolean Wechat_IsInstalled(String appId) { return note(appId); }
    public boolean CheckPermission(String name) { return note(name); }
    public boolean isInitDone() { return !note(); }
    public boolean hasNotch() { return note(); }
    public int getNotchHeight() { return 84; }
    public String[] getObbPath() { return new String[] {"/obb/main", "/obb/patch"}; }
    public void restartGame() { throw new IllegalStateException("不能"); }

    public int checkSelfPermission(String name) { return name.contains("READ") ? 0 : -1; }
    public void requestPermissions(String[] names, int code) { note((Object) names); }
    public Object getSystemService(String name) { return name.equals("vibrator") ? new Vibrator() : null; }
    public boolean startLocation() {
        new Thread(() -> reportLocation(31.25, 121.5)).start();
        return note();
    }
    public void startCompass() { new Thread(() -> reportHeading(90, 95, 2)).start(); }

    public static class Vibrator {
        public void vibrate(long milliseconds) { note(milliseconds); }
    }
}
