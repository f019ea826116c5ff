#pragma once

#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/text/label.h"

namespace GameHost {

/// A plain label that shows `<a href=NAME>label</a>` in blue, and reports the name of the link that is clicked.
class SuperLinkText : public engine::Text, public engine::PointerClickHandler {
public:
    using HrefClickEvent = engine::Event<const std::string&>;

    engine::Ref<HrefClickEvent> onHrefClick = engine::New<HrefClickEvent>();

    const std::string& GetSuperLinkInfo() const { return GetText(); }
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    /// The text that is drawn for this one; also finds its links.
    virtual std::string GetOutputText(const std::string& outputText);

private:
    struct SuperLinkInfo {
        size_t startIndex, endIndex;  ///< Its first and last vertex, at four to a character of the drawn text.
        std::string name;
        std::vector<engine::Rect> boxes;  ///< One for each line it covers.
    };

    void OnFieldsLoaded() override { OnTextChanged(); }
    void OnTextChanged() override;
    std::string ShownText() const override { return m_OutputText; }
    void PopulateMesh(engine::VertexList& mesh) override;

    std::string m_OutputText;
    std::vector<SuperLinkInfo> m_HrefInfos;
};

}  // namespace GameHost
