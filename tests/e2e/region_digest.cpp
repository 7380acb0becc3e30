// Pictures of the screen for the real-display test, which compares them by their digests.
//
//   region_digest grab FILE X Y W H [X Y W H]...
//       saves that rectangle of the screen to FILE (PNG) and prints, on one line, its digest
//       and those of the further rectangles of it, given in the picture's own coordinates
//   region_digest digest FILE X Y W H
//       prints the digest of that rectangle of a saved picture
//   region_digest teal FILE X Y W H
//       prints "X Y W H", the bounds of the teal pixels in that rectangle of a saved picture,
//       or "none"
//   region_digest unlike FILE X Y W H RRGGBB
//       prints "X Y W H", the bounds of what stands out from a plain background of colour
//       RRGGBB in that rectangle of a saved picture, or "none"
//   region_digest serve
//       reads such commands from the standard input, one a line (words apart by spaces, so file
//       names without any), and answers each with one line, "error: ..." for a failed one;
//       the test polls the screen, and a program started for every picture would slow it down.

#include <QByteArray>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr auto usageText =
    "usage: region_digest grab FILE X Y W H [X Y W H]...\n"
    "       region_digest digest FILE X Y W H\n"
    "       region_digest teal FILE X Y W H\n"
    "       region_digest unlike FILE X Y W H RRGGBB\n"
    "       region_digest serve";

struct Answer {
    bool ok;
    std::string text;
};

Answer failure(std::string text) {
    return {false, std::move(text)};
}

std::optional<int> number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Rectangles given as groups of four numbers, X Y W H.
std::optional<std::vector<QRect>> rectangles(const std::vector<std::string>& words,
                                             std::size_t first) {
    if (words.size() <= first || (words.size() - first) % 4 != 0) {
        return std::nullopt;
    }
    std::vector<QRect> result;
    for (std::size_t i = first; i < words.size(); i += 4) {
        const auto x = number(words[i]);
        const auto y = number(words[i + 1]);
        const auto width = number(words[i + 2]);
        const auto height = number(words[i + 3]);
        if (!x || !y || !width || !height || *width <= 0 || *height <= 0) {
            return std::nullopt;
        }
        result.emplace_back(*x, *y, *width, *height);
    }
    return result;
}

std::string describe(const QRect& region) {
    return std::to_string(region.width()) + 'x' + std::to_string(region.height()) + '+' +
           std::to_string(region.x()) + '+' + std::to_string(region.y());
}

// The pixels alone, in one format whatever the screen's depth, so that the digest follows only
// what is shown.
std::string digestOf(const QImage& picture) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto rowBytes = static_cast<qsizetype>(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        hash.addData(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes));
    }
    return hash.result().toHex().toStdString();
}

// The entry boxes of the output-voltage page are filled with a teal that nothing else on the
// pages uses; their bevels and drop-down buttons are lighter or darker shades of it, which this
// still counts, so the bounds are those of the boxes less their outline.
bool isTeal(QRgb pixel) {
    const int red = qRed(pixel);
    const int green = qGreen(pixel);
    const int blue = qBlue(pixel);
    return std::abs(green - blue) <= 8 && green >= red + 40;
}

std::string tealBounds(const QImage& picture, const QRect& region) {
    QRect bounds;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isTeal(picture.pixel(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds.isNull()) {
        return "none";
    }
    return std::to_string(bounds.x()) + ' ' + std::to_string(bounds.y()) + ' ' +
           std::to_string(bounds.width()) + ' ' + std::to_string(bounds.height());
}

// Only rows and columns with many pixels unlike the background count, so that a mouse pointer
// drawn on the background is not taken for a window.
std::string boundsUnlike(const QImage& picture, const QRect& region, QRgb background) {
    background &= RGB_MASK;
    constexpr int enough = 64;
    std::vector<int> rows(static_cast<std::size_t>(region.height()));
    std::vector<int> columns(static_cast<std::size_t>(region.width()));
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            if ((picture.pixel(region.x() + x, region.y() + y) & RGB_MASK) != background) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
        }
    }
    const auto counts = [](int count) { return count >= enough; };
    const auto top = std::ranges::find_if(rows, counts);
    const auto left = std::ranges::find_if(columns, counts);
    if (top == rows.end() || left == columns.end()) {
        return "none";
    }
    const auto bottom = std::ranges::find_if(rows.rbegin(), rows.rend(), counts);
    const auto right = std::ranges::find_if(columns.rbegin(), columns.rend(), counts);
    const auto x = static_cast<int>(left - columns.begin());
    const auto y = static_cast<int>(top - rows.begin());
    const auto width = static_cast<int>(columns.rend() - right) - x;
    const auto height = static_cast<int>(rows.rend() - bottom) - y;
    return std::to_string(region.x() + x) + ' ' + std::to_string(region.y() + y) + ' ' +
           std::to_string(width) + ' ' + std::to_string(height);
}

Answer grab(const std::string& file, const QRect& region, const std::vector<QRect>& parts) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return failure("no screen");
    }
    // Window 0 is the root window: the picture is what the screen shows, frames included.
    const QImage picture =
        screen->grabWindow(0, region.x(), region.y(), region.width(), region.height()).toImage();
    if (picture.size() != region.size()) {
        return failure("grabbed " + describe(picture.rect()) + " instead of " + describe(region));
    }
    if (!picture.save(QString::fromStdString(file), "PNG")) {
        return failure("cannot write " + file);
    }
    std::string digests = digestOf(picture);
    for (const QRect& part : parts) {
        if (!picture.rect().contains(part)) {
            return failure(describe(part) + " lies outside the picture " + describe(region));
        }
        digests += ' ' + digestOf(picture.copy(part));
    }
    return {true, digests};
}

// A colour written RRGGBB.
std::optional<QRgb> colour(const std::string& text) {
    unsigned int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (text.size() != 6 || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

Answer run(std::vector<std::string> words) {
    // "unlike" alone has a word after its rectangle: the background's colour.
    std::optional<QRgb> background;
    if (words.size() == 7 && words[0] == "unlike") {
        background = colour(words.back());
        words.pop_back();
        if (!background) {
            return failure(usageText);
        }
    }
    const auto given = rectangles(words, 2);
    if (!given) {
        return failure(usageText);
    }
    const std::string& command = words[0];
    const std::string& file = words[1];
    const QRect region = given->front();
    if (command == "grab") {
        return grab(file, region, {given->begin() + 1, given->end()});
    }
    if ((command != "digest" && command != "teal" && !background) || given->size() != 1) {
        return failure(usageText);
    }
    const QImage picture(QString::fromStdString(file));
    if (picture.isNull()) {
        return failure("cannot read the picture " + file);
    }
    if (!picture.rect().contains(region)) {
        return failure(describe(region) + " lies outside the picture " + file + ' ' +
                       describe(picture.rect()));
    }
    if (command == "digest") {
        return {true, digestOf(picture.copy(region))};
    }
    if (background) {
        return {true, boundsUnlike(picture, region, *background)};
    }
    return {true, tealBounds(picture, region)};
}

int serve() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream stream(line);
        std::vector<std::string> words;
        for (std::string word; stream >> word;) {
            words.push_back(word);
        }
        const Answer answer = run(words);
        // One line per command, even for a multi-line usage text, and at once: the test waits.
        std::string text = answer.ok ? answer.text : "error: " + answer.text;
        for (char& character : text) {
            if (character == '\n') {
                character = ' ';
            }
        }
        std::cout << text << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::fprintf(stderr, "%s\n", usageText);
        return 2;
    }
    // Only pictures of the screen need a connection to the display.
    std::optional<QGuiApplication> application;
    if (words[0] == "serve" || words[0] == "grab") {
        application.emplace(argc, argv);
    }
    if (words[0] == "serve") {
        if (words.size() != 1) {
            std::fprintf(stderr, "%s\n", usageText);
            return 2;
        }
        return serve();
    }
    const Answer answer = run(words);
    if (!answer.ok) {
        std::fprintf(stderr, "region_digest: %s\n", answer.text.c_str());
        return 1;
    }
    std::printf("%s\n", answer.text.c_str());
    return 0;
}
