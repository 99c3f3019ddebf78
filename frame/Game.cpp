// The game object.
#include "frame/Game.h"

#include "frame/ZemKolvar.h"
#include "frame/frmlogo.h"
#include "platform/Picture.h"

namespace zk {

Game::Game(Platform p)
    : forms(p.loop),
      loop(p.loop),
      waves(p.waves),
      display(p.display),
      documents(p.documents),
      random(p.random),
      folder(p.programFolder),
      currentDir(p.currentDir),
      sound(*this) {}

// Unloads the forms in the destructor body, before a member is destroyed: the forms refer to the
// game, and sound, files and folder are declared after forms, so they would otherwise go first.
Game::~Game() { forms.UnloadAll(); }

bool Game::PictureReads(const std::string& path) { return *files.Get(path, platform::IsReadablePicture); }

void Game::Say(const std::string& text) { Get<ZemKolvar>().Write(text); }

void Game::Start() { Get<frmlogo>().Show(); }

}  // namespace zk
