package com.qv.uhelper;

import com.mirelake.Player;

public class UHelper {
    public static void Init(String objectName) { Player.sendMessage(objectName, "OnSDKMessage", "ready"); }
    public static void WXInit(String appId) { Player.note(appId); }
    public static boolean WXIsInstalled() { return !Player.note(); }
    public static boolean CheckPermission(String name) { return !Player.note(name); }
    public static boolean WXPayReq(String a, String b, String c, String d, String e, String f) {
        return Player.note(a, b, c, d, e, f);
    }
}
