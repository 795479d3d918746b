#include "explorer/graph_buttons.h"

namespace mirelka {
namespace {

constexpr GraphButton buttons[] = {
    {"StepLeft", Untranslated("←"), MIRELKA_TEXT("GraphButtons", "プローブを左へ 1 ピクセル"), GraphKey::Left},
    {"StepUp", Untranslated("↑"), MIRELKA_TEXT("GraphButtons", "プローブを上へ 1 ピクセル"), GraphKey::Up},
    {"StepDown", Untranslated("↓"), MIRELKA_TEXT("GraphButtons", "プローブを下へ 1 ピクセル"), GraphKey::Down},
    {"StepRight", Untranslated("→"), MIRELKA_TEXT("GraphButtons", "プローブを右へ 1 ピクセル"), GraphKey::Right},
    {"ProbeHome", MIRELKA_TEXT("GraphButtons", "原点"), MIRELKA_TEXT("GraphButtons", "プローブを原点へ"), GraphKey::Home},
    {"ProbeMark", MIRELKA_TEXT("GraphButtons", "印"), MIRELKA_TEXT("GraphButtons", "プローブの点に印を付ける"), GraphKey::Press},
    {"ToneButton", MIRELKA_TEXT("GraphButtons", "♪"), MIRELKA_TEXT("GraphButtons", "近さの音のオン・オフ"), GraphKey::Tone,
     "ToneState"},
    {"HelpButton", MIRELKA_TEXT("GraphButtons", "ヘルプ"), MIRELKA_TEXT("GraphButtons", "ヘルプ"), std::nullopt},
};

}  // namespace

std::span<const GraphButton> GraphButtons() { return buttons; }

}  // namespace mirelka
