// The steps told in two beats: the verdict of a flight, the game over, the
// blow of an assassination attempt and the death by the C.I.A.
#include "frame/Game.h"
#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"

namespace zk {

namespace {

const char kExecuted[] =
    "You were arrested and executed by the Revolutioners! The new goverment announced the day of your death national "
    "holiday!";
const char kEscaped[] = "Congratulations! You made it alive to the United States!";
// Death by the C.I.A.: three blanks after "Y O U". A party's attempt has
// four there (threats/Assassination.cpp); the two stay apart on purpose.
const char kDead[] = " Y O U   A R E   D E A D ! ";

}  // namespace

void frmMain::Timer2_Timer() {
  game_.Get<ZemKolvar>().SetRed(false);
  game_.Say(s_.PresidentDead == 1 ? kExecuted : kEscaped);
  Timer4.SetInterval(kTimer4AfterVerdictMs);
  Timer2.SetInterval(0);
}

void frmMain::Timer4_Timer() {
  Timer4.SetInterval(0);
  game_.Get<ZemKolvar>().Clear();
  TopTen();
}

void frmMain::Timer5_Timer() {
  Timer5.SetInterval(0);
  game_.forms.Hide("frmMes");
  Show();
  AssasinTry();
}

void frmMain::Timer6_Timer() {
  Timer6.SetInterval(0);
  game_.Say(kDead);
  s_.PresidentDead = 1;
  Show();
  Timer4.SetInterval(kTimer4AfterBlowMs);
}

}  // namespace zk
