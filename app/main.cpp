// The program: the game on the desktop, which opens with the logo window.
#include "app/DesktopGame.h"

int main(int argc, char** argv) {
  zk::DesktopProcess process(argc, argv);
  zk::DesktopGame desktop(process);
  desktop.ShowWindow();
  return desktop.Run();
}
