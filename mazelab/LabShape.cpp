/*
 * Holds where a shape comes from (a mask file's bytes, a text, or a maze file's own mask) and
 * turns it into a checked mask for a given size only when asked. LayOn is the one place a mask is
 * made, and it remembers the size it laid so a second call at the same size does nothing. Invert
 * and the factories only set state; Invert also clears the remembered size so the next LayOn lays
 * afresh. OwnSize reads a file's natural size without laying it. Failure and ShapeFailureMessage
 * turn a failed MaskResult into the window's text, naming the shape through Name.
 */
#include "LabShape.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <string_view>
#include <utility>

#include "AsciiMask.h"
#include "LabWindow.h"
#include "Notices.h"
#include "PictureMask.h"
#include "TextMask.h"

namespace mazelab {

namespace {

// No maze is wider or higher than this; a larger size is never offered.
constexpr long long kMaxOwnSide = 1 << 20;

}  // namespace

// Nothing is parsed here: the bytes are only kept, so an unreadable or malformed file shows up
// first when LayOn lays it.
LabShape LabShape::FromFile(const QString& path, QByteArray content) {
    LabShape shape;
    shape.source_ = Source::File;
    shape.name_ = path;
    shape.content_ = std::move(content);
    return shape;
}

// The text is held in name_, so Name and Text both give it back as typed.
LabShape LabShape::FromText(const QString& text) {
    LabShape shape;
    shape.source_ = Source::Text;
    shape.name_ = text;
    return shape;
}

LabShape LabShape::FromMaze(const QString& path, core::Mask mask) {
    LabShape shape;
    shape.source_ = Source::Maze;
    shape.name_ = path;
    shape.own_ = std::move(mask);
    return shape;
}

// For a maze's own mask the size asked is replaced by the mask's own before the early-return
// check. LayOn(30, 20) on a 40 x 25 mask lays it at 40 x 25, and every later call, whatever size
// it asks, returns at once.
void LabShape::LayOn(int width, int height) {
    if (source_ == Source::Maze) {
        width = own_.Width();
        height = own_.Height();
    }
    // Laying a picture again decodes it again: not while the size stays.
    if (width == width_ && height == height_) return;
    // The size is stored before laying, so a lay that fails is remembered too: a second call at
    // that size returns early and leaves the same failure in laid_.
    width_ = width;
    height_ = height;
    switch (source_) {
        case Source::File:
            laid_ = shapes::MaskFromContent(content_, QFile::encodeName(name_).toStdString(), width,
                                            height, inverted_);
            break;
        case Source::Text:
            laid_ = shapes::Finished(shapes::TextMask(name_.toStdU32String(), width, height), width,
                                     height, inverted_);
            break;
        // The held mask is wrapped in a MaskResult so it goes through the same Finished step
        // (inversion and the checks) as a text's mask.
        case Source::Maze: {
            shapes::MaskResult own;
            own.mask = own_;
            laid_ = shapes::Finished(std::move(own), width, height, inverted_);
            break;
        }
    }
}

// Only file shapes have a size of their own. A picture's size comes from QImageReader, which gives
// an invalid size when it cannot read the image; an ASCII file's size comes from its lines.
std::optional<QSize> LabShape::OwnSize() const {
    if (source_ != Source::File) return std::nullopt;
    QSize size;
    if (shapes::IsPicture(content_, QFile::encodeName(name_).toStdString())) {
        QBuffer buffer;
        buffer.setData(content_);
        size = QImageReader(&buffer).size();
    } else {
        // The ASCII size is compared against kMaxOwnSide while it is still wide, before it is
        // narrowed to int for QSize.
        const shapes::AsciiSize ascii = shapes::AsciiMaskSize(
            std::string_view(content_.constData(), static_cast<std::size_t>(content_.size())));
        // Far beyond any maze's side: no size of its own to offer.
        if (ascii.width > kMaxOwnSide || ascii.height > kMaxOwnSide) return std::nullopt;
        size = QSize(static_cast<int>(ascii.width), static_cast<int>(ascii.height));
    }
    // An invalid picture size (negative sides) or an empty side counts as no size of its own.
    if (size.width() < 1 || size.height() < 1) return std::nullopt;
    return size;
}

// laid_ keeps the old, uninverted mask until the next LayOn. Setting the remembered size to 0 x 0
// keeps that call from returning early at the size already laid.
void LabShape::Invert() {
    inverted_ = !inverted_;
    width_ = height_ = 0;
}

// A text is shown whole; a file or maze shape is shown by its file name without the directory.
// Both are put in «» quotes through a translatable pattern.
QString LabShape::Name() const {
    return LabWindow::tr("«%1»").arg(source_ == Source::Text ? name_ : QFileInfo(name_).fileName());
}

// Uses the size last laid, so the message names the width and height the mask was actually checked
// against.
QString LabShape::Failure() const {
    return laid_.Ok() ? QString() : ShapeFailureMessage(laid_, Name(), width_, height_);
}

namespace {

// A character as it was read or typed, with its code point: «é» (U+00E9).
QString CharacterText(char32_t c) {
    // The code point is written in hex, padded to at least four digits and upper-cased: 0xE9 gives
    // U+00E9.
    const QString code = QString("U+%1").arg(static_cast<unsigned>(c), 4, 16, QChar('0')).toUpper();
    const QString shown = QString::fromUcs4(&c, 1);
    // A code point that yields no printable character, or no character at all, is shown by its
    // code alone.
    if (shown.isEmpty() || !shown.at(0).isPrint()) return code;
    return LabWindow::tr("«%1» (%2)").arg(shown, code);
}

}  // namespace

// Builds one message per MaskFailure. None gives an empty string; each other case puts the shape's
// name first and the numbers from the result after it.
QString ShapeFailureMessage(const shapes::MaskResult& result, const QString& name, int width,
                            int height) {
    using shapes::MaskFailure;
    // Every number goes in with the name at once, so a name holding "%2" stays as it is.
    const auto n = [](long long value) { return QString::number(value); };
    switch (result.failure) {
        case MaskFailure::None:
            return {};
        case MaskFailure::File:
            // The reason text is handed the file limit as well, so a file refused for its size can
            // be reported against kMaxMaskFileBytes.
            return LabWindow::tr("Не удалось прочитать форму %1: %2.")
                .arg(name, platform::FileFailureReason(result.fileStatus, result.errorNumber,
                                                       result.fileKind, result.fileSize,
                                                       shapes::kMaxMaskFileBytes));
        case MaskFailure::AsciiLineTooLong:
            return LabWindow::tr("Форма %1, строка %2: клеток %3, больше ширины лабиринта (%4).")
                .arg(name, n(result.line), n(result.count), n(width));
        case MaskFailure::AsciiTooManyLines:
            return LabWindow::tr("Форма %1, строка %2: строк больше высоты лабиринта (%3).")
                .arg(name, n(result.line), n(height));
        case MaskFailure::AsciiTooFewLines:
            return LabWindow::tr("В форме %1 строк: %2, а высота лабиринта — %3.")
                .arg(name, n(result.count), n(height));
        case MaskFailure::AsciiNarrow:
            return LabWindow::tr(
                       "Самая длинная строка формы %1 — %2 клеток, а ширина лабиринта — %3.")
                .arg(name, n(result.count), n(width));
        case MaskFailure::AsciiBadCharacter:
            return LabWindow::tr(
                       "Форма %1, строка %2, столбец %3: знак %4 — не X, # (снаружи) и не . "
                       "(внутри).")
                .arg(name, n(result.line), n(result.column), CharacterText(result.character));
        case MaskFailure::PictureTooLarge:
            // The same limit fills both sides of the allowed size, since a picture is read only up
            // to kMaxPictureSide in each direction.
            return LabWindow::tr("Форма %1 — рисунок %2 × %3 точек; читаются не больше %4 × %4.")
                .arg(name, n(result.count), n(result.count2), n(shapes::kMaxPictureSide));
        case MaskFailure::PictureUnreadable:
            // The decoder's own words, as mazekit gives them.
            return LabWindow::tr("Форма %1 — не рисунок, который удаётся прочитать: %2.")
                .arg(name, QString::fromStdString(result.detail));
        case MaskFailure::TextEmpty:
            return LabWindow::tr("Для формы из текста нужен хотя бы один знак, кроме пробела.");
        case MaskFailure::TextUnknownCharacter:
            return LabWindow::tr(
                       "В шрифте нет знака %1 (текст %2); в нём латинские и русские буквы, "
                       "цифры, пробел, . , + / ( ) и сердце ♥.")
                .arg(CharacterText(result.character), name);
        case MaskFailure::TextTooLong:
            return LabWindow::tr(
                       "Текст %1 не помещается в лабиринт %2 × %3: ему нужно не меньше %4 × %5 "
                       "клеток.")
                .arg(name, n(width), n(height), n(result.count), n(result.count2));
        case MaskFailure::WrongSize:
            return LabWindow::tr("Форма %1 размером %2 × %3 клеток, а не %4 × %5.")
                .arg(name, n(result.count), n(result.count2), n(width), n(height));
        case MaskFailure::NoCell:
            return LabWindow::tr("В форме %1 нет ни одной клетки внутри.").arg(name);
        case MaskFailure::Pieces:
            return LabWindow::tr(
                       "Клетки формы %1 распадаются на части, их %2; лабиринту нужна одна часть, "
                       "соединённая через стороны клеток.")
                .arg(name, n(result.count));
    }
    // Reached only for a failure value outside the listed cases; it gives the empty text that None
    // gives.
    return {};
}

}  // namespace mazelab
