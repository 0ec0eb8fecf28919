#include "ui/draw/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace skerrow {

namespace {

bool HasPalette()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QColor ClBtnFace()
{
    return HasPalette() ? QGuiApplication::palette().color(QPalette::Window) : QColor(240, 240, 240);
}

QColor Cl3DLight()
{
    // Qt has no role for this shade. Its Light role is the bevel highlight (white in the usual
    // palettes), which would make the headers as white as the squares, and Midlight lies between
    // the face and white. The headers need a gray a little darker than the face, so the usual
    // fixed value is used.
    return QColor(227, 227, 227);
}

QColor ClWindowText()
{
    return HasPalette() ? QGuiApplication::palette().color(QPalette::WindowText) : QColor(Qt::black);
}

} // namespace skerrow
