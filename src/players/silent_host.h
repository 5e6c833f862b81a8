// A host for the worlds the search plays out: nothing is shown, nothing waits, no profile is kept.
#pragma once

#include "engine/host.h"
#include "engine/null_profile.h"

namespace quintrick {

class SilentHost : public IHost {
  public:
    int ShowMessage(int, std::string_view, int) override { return IDNO; }
    int SetTimer(int eventId, int) override { return eventId; }
    void KillTimer(int) override {}
    int ChooseSuit(std::string_view) override { return kClubs; }
    int ChooseCharacter() override { return 0; }
    void ShowCallout(Callout, int, int, int, int) override {}
    void PlaySound(int, bool) override {}
    void RedrawTable() override {}
    bool PrepareCardBacks() override { return true; }
    void RequestClose() override {}
    LocalTime LocalTimeOfDay() override { return {}; }
    IProfile& Profile() override { return m_profile; }

  private:
    CNullProfile m_profile;
};

}  // namespace quintrick
