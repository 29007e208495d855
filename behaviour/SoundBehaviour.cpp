/*
 * Decides the Sound page's frame, focus and keys from the arguments alone, keeping no state
 * between calls.
 */
#include "behaviour/SoundBehaviour.h"

#include "res/ResourceIds.h"

namespace zel {

CommandFrame SoundBehaviour::BuildSoundFrame(const ControlState& controls) const
{
    return MakeOutputTypeFrame(controls.Checked(IDC_BUZZER));
}

int SoundBehaviour::FocusInside(const ControlState& controls) const
{
    // With neither button checked, the focus goes to IDC_SOUND, matching the frame BuildSoundFrame
    // makes then.
    return controls.Checked(IDC_BUZZER) ? IDC_BUZZER : IDC_SOUND;
}

bool SoundBehaviour::Consumes(PageKey key) const
{
    return key == PageKey::Enter || key == PageKey::Escape;
}

std::optional<int> SoundBehaviour::OnKeyDown(PageKey key, int id) const
{
    if (key != PageKey::Arrow)
        return std::nullopt;
    return id == IDC_BUZZER ? IDC_SOUND : IDC_BUZZER;
}

} // namespace zel
