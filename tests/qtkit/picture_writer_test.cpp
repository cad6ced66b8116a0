// Saved pictures show what the canvas shows, in every format, and carry
// their parameters back.
#include "qtkit/picture_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/display_list.h"
#include "graphics/surface.h"
#include "tests/qtkit/qtkit_fixture.h"

namespace {

// Side of the square canvas in pixels; the rendered pages and the saved images must have this size
// too.
constexpr int kSide = 300;

// Draws one picture into both a pixel surface and a display list, so that each test can save it
// and compare the file with either record. Each test has its own scratch directory for the files,
// removed in TearDown.
class PictureWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ensure_application();
        // The list must be attached before the first stroke, since the vector formats are checked
        // against what it recorded.
        surface_.set_display_list(&list_);
        surface_.rop(0, 0, kSide, kSide, kRopCopy, 0);  // Clear
        // Legs, a leg through the corner and off the canvas, a Julia point
        // pair, a one-pixel point, a filled block, a highlight left on.
        surface_.vector(20, 30, 250, 180, kRopCopy, 1);
        surface_.vector(-100, 290, 290, -50, kRopCopy, 1);
        surface_.vector(150, 20, 150, 280, kRopCopy, 2);
        for (int k = 0; k < 40; ++k) surface_.rop(30 + 5 * k, 250 - 3 * k, 2, 1, kRopCopy, 1);
        surface_.vector(60, 60, 60, 60, kRopCopy, 1);
        surface_.rop(200, 200, 30, 20, kRopCopy, 1);
        // Drawn by XOR, so crossing ink 1 gives 1 ^ 2 = 3, and crossing ink 2 gives 0, which is
        // paper again.
        surface_.vector(10, 100, 280, 100, kRopXor, 2);
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = ::testing::TempDir() + "/picture_writer_" + std::to_string(::getpid());
        ASSERT_EQ(std::system(("mkdir -p '" + dir_ + "'").c_str()), 0);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // The result points at the fixture's surface and list, so it is usable only while the fixture
    // lives. The four colours are the ARGB values of pixels 0 to 3, with 0 as the paper.
    PictureSource source() const {
        PsPage page = main_canvas_page(kSide);
        return {&surface_, &list_, {0xffffffff, 0xff000000, 0xffe60000, 0xff780000}, page};
    }
    std::string saved(const char *name) {
        const std::string path = dir_ + "/" + name;
        const FileOutcome o = save_picture(path, source(), kParameters);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value. The path
        // comes back even when saving failed, and the caller's own checks then fail as well.
        EXPECT_TRUE(o.ok) << o.reason;
        return path;
    }
    // Renders a PDF or EPS with Ghostscript, one device pixel per canvas
    // pixel, as ink (true) or paper.
    std::vector<bool> rendered(const std::string &path) {
        // At 144 dots per inch a point is two pixels, so the 300-pixel canvas must be a page 150
        // points wide.
        const std::string pgm = path + ".pgm";
        const std::string command =
            "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pgmraw -r144 "
            "-sOutputFile='" +
            pgm + "' '" + path + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(pgm, std::ios::binary);
        // The header's fields, past Ghostscript's comment lines.
        auto field = [&in] {
            // Reads one blank-separated token and drops the rest of any line whose first token
            // starts with '#'.
            std::string token;
            while (in >> token && token[0] == '#') std::getline(in, token);
            return token;
        };
        const std::string magic = field();
        // The declarators are initialised in order, so the width is read before the height, as the
        // PGM header has them.
        const int w = std::atoi(field().c_str()), h = std::atoi(field().c_str());
        field();  // the largest grey value
        // Exactly one whitespace byte separates the header from the raster; left unread, it would
        // shift every pixel by one.
        in.get();
        EXPECT_EQ(magic, "P5");
        EXPECT_EQ(w, kSide);
        EXPECT_EQ(h, kSide);
        std::vector<bool> ink(static_cast<size_t>(kSide) * kSide, false);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The byte is read even for a pixel outside the canvas, so that a page of another
                // size does not put the following rows out of step.
                const int v = in.get();
                // Below half grey counts as ink. The red e60000 comes out near 69 of 255, so
                // coloured strokes pass as well as black ones.
                if (x < kSide && y < kSide) ink[static_cast<size_t>(y) * kSide + x] = v < 128;
            }
        return ink;
    }
    bool canvas_ink(int x, int y) const { return surface_.pixel(x, y) != 0; }
    // Pixels of `a` with no pixel of `b` within `reach` pixels.
    static int unmatched(const std::vector<bool> &a, const std::vector<bool> &b, int reach) {
        // Searches a square of side 2 * reach + 1 around each ink pixel of a, so reach 1 looks at
        // 3 by 3 pixels. The count is one-sided: ink in b that a lacks goes unnoticed unless the
        // arguments are swapped.
        int n = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (!a[static_cast<size_t>(y) * kSide + x]) continue;
                bool near = false;
                for (int dy = -reach; dy <= reach && !near; ++dy)
                    for (int dx = -reach; dx <= reach && !near; ++dx) {
                        const int u = x + dx, v = y + dy;
                        // The bounds are tested first, so the index into b is formed only for
                        // pixels on the canvas.
                        near = u >= 0 && v >= 0 && u < kSide && v < kSide &&
                               b[static_cast<size_t>(v) * kSide + u];
                    }
                n += !near;
            }
        return n;
    }
    // The surface as ink or paper, row by row in the same layout as rendered() returns, so the two
    // can be compared directly.
    std::vector<bool> canvas() const {
        std::vector<bool> ink(static_cast<size_t>(kSide) * kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                ink[static_cast<size_t>(y) * kSide + x] = canvas_ink(x, y);
        return ink;
    }

    // Holds characters that XML reserves, a JSON escape kept as plain ASCII and escaped quotes, so
    // a format that quotes its text wrongly will not return the same string.
    static constexpr const char *kParameters =
        "{\"program\":\"Plexas\",\"note\":\"<&> \\u00e9 \\\"quoted\\\"\"}";
    Surface surface_{kSide, kSide};
    DisplayList list_;
    std::string dir_;
};

TEST_F(PictureWriterTest, PngHoldsTheCanvasPixelsExactly) {
    QImage image(QString::fromStdString(saved("p.png")));
    // pixelIndex needs an indexed image, so another format ends the test here.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.width(), kSide);
    int differing = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) differing += image.pixelIndex(x, y) != surface_.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(image.color(2), 0xffe60000u);
    EXPECT_EQ(image.color(3), 0xff780000u);
}

TEST_F(PictureWriterTest, SvgHoldsOneSubpathPerStroke) {
    QFile file(QString::fromStdString(saved("p.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    long subpaths = 0, others = 0;
    QSize size;
    while (!xml.atEnd()) {
        // Only opening tags count; end tags and text would otherwise be examined too.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg")) {
            // A viewBox reads "x y width height", so fields 2 and 3 are the size.
            const QStringList box = xml.attributes().value("viewBox").toString().split(' ');
            size = QSize(box.value(2).toInt(), box.value(3).toInt());
        } else if (xml.name() == QLatin1String("path")) {
            // Each M starts a new subpath, so a path that joins several strokes counts once for
            // each of them.
            subpaths += xml.attributes().value("d").count(QLatin1Char('M'));
        } else if (xml.name() == QLatin1String("line") || xml.name() == QLatin1String("rect") ||
                   xml.name() == QLatin1String("polyline")) {
            ++others;
        }
    }
    // The loop also ends on malformed XML, where the counts would be partial, so the error is
    // checked before they are used.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(size, QSize(kSide, kSide));
    EXPECT_EQ(subpaths + others, list_.size());
}

TEST_F(PictureWriterTest, PdfAndEpsRenderAsTheCanvas) {
    const std::vector<bool> ink = canvas();
    // The PDF draws between pixel centres; the PostScript records, in the
    // spool's format, between pixel corners, half a pixel off, so a slanted
    // line may stand up to two pixels from the canvas's.
    const struct {
        const char *name;
        int reach;
    } formats[] = {{"p.pdf", 1}, {"p.eps", 2}};
    for (const auto &f : formats) {
        SCOPED_TRACE(f.name);
        const std::vector<bool> page = rendered(saved(f.name));
        // Both directions are needed: this one finds strokes the page lost, the next finds strokes
        // it added.
        EXPECT_EQ(unmatched(ink, page, 1), 0) << "canvas ink missing on the page";
        EXPECT_EQ(unmatched(page, ink, f.reach), 0) << "ink on the page the canvas does not show";
    }
}

TEST_F(PictureWriterTest, EveryFormatCarriesItsParametersBack) {
    // The upper-case name checks that the format is chosen from the extension regardless of case.
    for (const char *name : {"p.png", "p.svg", "p.pdf", "p.ps", "p.eps", "P.SVG"}) {
        SCOPED_TRACE(name);
        std::string text, error;
        ASSERT_TRUE(read_picture_parameters(saved(name), text, error)) << error;
        EXPECT_EQ(text, kParameters);
    }
}

TEST_F(PictureWriterTest, FailuresSayWhy) {
    FileOutcome o = save_picture(dir_ + "/p.gif", source(), kParameters);
    EXPECT_FALSE(o.ok);
    // The reason for an unknown extension must name a format that would work.
    EXPECT_NE(o.reason.find(".png"), std::string::npos);
    o = save_picture("/nonexistent-dir/p.svg", source(), kParameters);
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(o.reason.empty());
    // The PDF is drawn from the display list, so a source without one must be refused even though
    // its surface is present.
    PictureSource no_list = source();
    no_list.list = nullptr;
    EXPECT_FALSE(save_picture(dir_ + "/p.pdf", no_list, kParameters).ok);
    std::string text, error;
    EXPECT_FALSE(read_picture_parameters("/nonexistent-dir/p.png", text, error));
    EXPECT_FALSE(error.empty());
    // A PNG without the text chunk holds no parameters.
    QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(dir_ + "/plain.png"));
    EXPECT_FALSE(read_picture_parameters(dir_ + "/plain.png", text, error));
    EXPECT_NE(error.find("no Plexas parameters"), std::string::npos);
}

}  // namespace
