/*
 * Shows the two message boxes of the Help menu, one with the rules and keys, one about the
 * program. Each takes its text through Tr() when it is opened, so the translator must be installed
 * by then, and each blocks its caller until the box is closed.
 */
#include "ui/Help.h"

#include "AppInfo.h"
#include "ui/Language.h"

#include <QMessageBox>

namespace skerrow {

namespace {

// WordsNoop leaves the text in English here, and ShowHowToPlay() looks it up under the same
// context, "Help". The whole English text is the key of that lookup: after any change to it, a
// translation made for the old wording is no longer found and the English shows. The pieces are
// joined as they stand, so a piece that ends within a sentence needs its trailing space.
const char* const HowToPlay = WordsNoop(
    "Help",
    "<p>Ten ships hide on the board: one Carrier of four squares, two Battleships of three, three "
    "Cruisers of two and four Destroyers of one. The numbers beside the rows and above the columns "
    "say how many ship parts each line holds. Ships lie across or down and never touch, not even "
    "at a corner. A given part must be covered by a ship's part of that shape; given water stays "
    "empty.</p>"
    "<p>Other puzzles have boards of 6 to 15 squares each way and fleets of their own, listed "
    "above the board, the five-square Dreadnought among them. A line whose total the puzzle does "
    "not tell shows \"?\" and the parts it holds.</p>"
    "<p><b>Mouse:</b> click a square to choose a ship that starts there and runs right or down; "
    "double-click a ship to take it off again; right-click a square to note in pencil that it is "
    "water, then a ship part, then nothing again.</p>"
    "<p><b>On the board</b>, which has the keys from the start (Tab goes on to the other controls): the "
    "arrow keys move the cursor square, Home and "
    "End go to the ends of its row; Enter or Space opens the ship menu there (Escape closes it); "
    "Delete or Backspace takes its ship off; W notes water, S a ship part, 0 nothing.</p>"
    "<p><b>Keys:</b> H gives a hint a rung at a time: where to look, then the reasoning, then what it "
    "decides; Shift+H writes what the hint shown decides in pencil; P pauses the game and hides the board, "
    "and P again goes on; Ctrl+N makes a new puzzle of the grade chosen last, on a board of the "
    "size you play; Ctrl+Z takes back the last step, Ctrl+Shift+Z or Ctrl+Y makes it again; Ctrl+O "
    "opens a puzzle file, Ctrl+S saves the puzzle to one, Ctrl+P prints it or a set of new ones; "
    "Ctrl++ and Ctrl+- make the board larger and smaller, Ctrl+0 gives it its actual size; Ctrl+Q "
    "quits.</p>"
    "<p>The game is kept as you play, its time too: start Skerrow again and it goes on where you "
    "left it.</p>");

} // namespace

void ShowHowToPlay(QWidget* Parent)
{
    QMessageBox box(QMessageBox::NoIcon, Tr("Help", "How to play"), Tr("Help", HowToPlay),
                    QMessageBox::Ok, Parent);
    // Set outright, so that the tags are read as markup without relying on the box to detect them.
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void ShowAbout(QWidget* Parent)
{
    // The address fills %3, which stands twice in the text: as the link's target and as the words
    // shown for it.
    const QString page = QString::fromUtf8(appinfo::HomePage);
    QMessageBox::about(Parent, Tr("Help", "About Skerrow"),
                       Tr("Help", "<p><b>%1 %2</b></p><p>Battleship solitaire on boards of 6 × 6 to 15 × 15.</p>"
                                      "<p>Copyright © 2026 The Skerrow developers.<br>Free software under "
                                      "the MIT licence.</p><p><a href=\"%3\">%3</a></p>")
                           .arg(QString::fromUtf8(appinfo::Name), QString::fromUtf8(appinfo::Version), page));
}

} // namespace skerrow
