/*
 * Fits backgrounds to labels, counts numbers up or down in a label, and sets a label's font. The
 * fitter switches a label between growing in width and wrapping, then derives the background's
 * size from the label's and the parent's height from the background's. The counter checks its
 * format when a count is set, advances by frame time once the delay is over, and writes each value
 * through a small formatter for whole numbers.
 */
#include "src/ui/text/label_tools.h"

#include <re2/re2.h>

#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "src/resources/resource_manager.h"

namespace GameHost {

using engine::FitMode;

namespace {

/// The parent is as high as it was made when the background is this high.
constexpr float kPlainBackgroundHeight = 68;

// "D3" turns 7 into "007", "N0" turns 1234567 into "1,234,567", and "F1" turns 5 into "5.0". An
// empty style gives the plain digits.
std::string FormatInteger(int number, const std::string& style) {
    static const RE2 pattern("([DdNnFf]?)([0-9]{0,2})|(0+)");
    std::string letter, precision, zeros;
    if (!RE2::FullMatch(style, pattern, &letter, &precision, &zeros))
        throw engine::Error("\"{}\" is no number format", style);
    letter = engine::ToLower(letter);
    // One or two zeros match the first alternative of the pattern and arrive as a precision, so
    // "00" is moved over here to pad like "000".
    if (letter.empty() && zeros.empty()) zeros = precision;

    // Widened first, because the absolute value of the smallest int does not fit an int.
    std::string digits = std::to_string(std::abs(int64_t(number)));
    const size_t width = letter == "d" ? size_t(engine::ParseNumber<int>(precision).value_or(0)) : zeros.size();
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    // Works from the right, so that a comma does not shift the places still to come: 1234567 gets
    // one at 4, then one at 1.
    for (size_t at = digits.size(); letter == "n" && at > 3; at -= 3) digits.insert(at - 3, ",");
    // "N" and "F" without a precision show two decimals, which are zeros as the number is whole.
    const auto decimals = size_t(letter == "n" || letter == "f" ? engine::ParseNumber<int>(precision).value_or(2) : 0);
    // The sign comes after the padding, so -7 in "D3" is "-007".
    return (number < 0 ? "-" : "") + digits + (decimals ? '.' + std::string(decimals, '0') : "");
}

std::string FormatNumber(std::string_view format, int number) {
    std::string text;
    while (!format.empty()) {
        const char first = format.front();
        if (first != '{' && first != '}') {
            text += first;
            format.remove_prefix(1);
        } else if (format.size() > 1 && format[1] == first) {
            text += first;
            format.remove_prefix(2);
        } else {
            const size_t end = format.find('}');
            // A single closing brace gets here too and is refused, while a doubled brace was taken
            // above as a literal one.
            if (end == std::string_view::npos || !(format.starts_with("{0}") || format.starts_with("{0:"))) {
                throw engine::Error("a bad placeholder at \"{}\"", format);
            }
            // In "{0:N0}" the closing brace is at 5, which leaves the two characters from 3 on; in
            // "{0}" it is at 2, and the style is empty.
            text += FormatInteger(number, end > 3 ? std::string(format.substr(3, end - 3)) : "");
            format.remove_prefix(end + 1);
        }
    }
    return text;
}

}  // namespace

ENGINE_COMPONENT(BgFitText);
ENGINE_COMPONENT(DigitalScroll);
ENGINE_COMPONENT(AutoTextFont);
ENGINE_COMPONENT(Text_Ex);
ENGINE_COMPONENT(TMPTool);

void BgFitText::Describe(engine::Fields& fields) {
    fields("maxWidth", maxWidth)("lineMaxCharacter", lineMaxCharacter)("textMeshPro", textMeshPro)("text", text);
    fields("traget", traget)("padding", padding)("openUpdate", openUpdate);
}

void BgFitText::Awake() {
    textRect = GetComponent<engine::UIRect>();
    cSF = GetComponent<engine::ContentSizeFitter>();
    if (CheckIsNull()) return;
    // Has to be read before the fitter resizes the label, since enabling goes back to this size.
    initSize = textRect->SizeDelta();
    Fit(false);
    parentRTrans = textRect->Parent();
    if (s_srcH_parent == 0 && parentRTrans) s_srcH_parent = parentRTrans->Size().y;
}

// Starts again from the original size and growing in width, so that the wrapping of an earlier
// text does not carry over.
void BgFitText::OnEnable() {
    if (CheckIsNull()) return;
    Fit(false);
    textRect->SetSizeDelta(initSize);
    cSF->SetEnabled(true);
    UpdateTextFit();
}

void BgFitText::OnDisable() {
    if (!CheckIsNull()) cSF->SetEnabled(false);
}

void BgFitText::LateUpdate() {
    if (openUpdate) UpdateTextFit();
}

void BgFitText::Fit(bool wraps) {
    const FitMode across = wraps ? FitMode::Unconstrained : FitMode::PreferredSize;
    const FitMode down = wraps ? FitMode::PreferredSize : FitMode::Unconstrained;
    // Leaves the layout alone when nothing changes, which matters when a refit runs in every
    // frame.
    if (cSF->horizontalFit == across && cSF->verticalFit == down) return;
    cSF->horizontalFit = across;
    cSF->verticalFit = down;
    cSF->SetDirty();
}

void BgFitText::UpdateTextFit() {
    if (CheckIsNull()) return;
    if (const engine::Label* label = textMeshPro ? static_cast<engine::Label*>(textMeshPro.Get()) : text.Get()) {
        engine::UIRect& rect = label->GetUIRect();
        // Wrapping needs both the full width and enough characters. Once wrapped, the label is
        // held at the maximum width, so later refits go on wrapping until the text is shorter than
        // the character limit.
        const bool wraps =
            rect.Size().x >= maxWidth && int64_t(engine::CharacterCount(label->GetText())) >= lineMaxCharacter;
        if (wraps) rect.SetSize(0, maxWidth);
        Fit(wraps);
        for (int axis : {0, 1}) traget->SetSize(axis, rect.Size()[axis] + padding);
    }
    // With a shared height of 100, a background 98 high makes the parent 100 + 98 - 68 = 130.
    if (parentRTrans) parentRTrans->SetSize(1, s_srcH_parent + traget->Size().y - kPlainBackgroundHeight);
}

void DigitalScroll::Describe(engine::Fields& fields) {
    fields("startValue", startValue)("targetValue", targetValue)("numFormat", numFormat);
    fields("scrollTime", scrollTime)("delayTime", delayTime);
}

void DigitalScroll::SetInfo(float start, float target, float sTime, float dTime, std::string nF) {
    // A trial run: a bad format throws here, before a field has changed, and a running count goes
    // on as it was.
    FormatNumber(nF, 0);
    numFormat = std::move(nF);
    currentValue = startValue = start;
    targetValue = target;
    scrollTime = sTime;
    delayTime = dTime;
    // From 0 to 100 in 2 seconds is 50 a second. Without a duration the speed is 0, and the first
    // update after the delay jumps to the target.
    speed = sTime > 0 ? (double(target) - start) / sTime : 0;
    play = true;
    Show();
}

void DigitalScroll::Update() {
    if (!play || !text) return;
    timer += engine::Time::deltaTime;
    if (timer < delayTime) return;
    currentValue += speed * engine::Time::deltaTime;
    // Written as a negation so that reaching the target, equal start and target, or a value that
    // is not a number also end the count.
    if (scrollTime <= 0 || !(speed >= 0 ? currentValue < targetValue : currentValue > targetValue)) {
        // The last step may overshoot, so the exact target is shown.
        currentValue = targetValue;
        play = false;
        // Lets the next count wait for its whole delay.
        timer = 0;
    }
    Show();
}

void DigitalScroll::Show() const {
    if (text) text->SetText(FormatNumber(numFormat, engine::ToInt(currentValue)));
}

void AutoTextFont::Awake() {
    // The font is requested only if there is a plain label, and the resource manager must exist by
    // then.
    if (auto* label = GetComponent<engine::Text>()) label->SetFont(ResourceManager::Instance->GetGameFont("HKPOP"));
}

void Text_Ex::Describe(engine::Fields& fields) {
    Text::Describe(fields);
    fields("m_textType", m_textType);
}

}  // namespace GameHost
