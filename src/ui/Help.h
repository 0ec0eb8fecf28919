// The Help menu's boxes: the rules and the keys, and who made the game.
#pragma once

class QWidget;

namespace skerrow {

void ShowHowToPlay(QWidget* Parent);
void ShowAbout(QWidget* Parent);

} // namespace skerrow
