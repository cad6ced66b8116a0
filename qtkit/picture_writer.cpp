#include "qtkit/picture_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QXmlStreamReader>

#include "graphics/display_list.h"
#include "graphics/picture_format.h"
#include "graphics/ps_format.h"
#include "graphics/surface.h"

namespace {

constexpr const char *kPngKey = "Plexas-Parameters";
constexpr const char *kXmpNamespace = "https://plexas.invalid/ns/1.0/";

FileOutcome failure(const std::string &reason) {
    FileOutcome f;
    f.ok = false;
    f.reason = reason;
    return f;
}

QRgb color_of(const PictureSource &s, int index) {
    index &= 0xff;
    if (index < static_cast<int>(s.colors.size())) return s.colors[index];
    return qRgb(255 - index, 255 - index, 255 - index);
}

// The index a stroke leaves on the background (colour 0): vector formats
// cannot combine with what lies beneath, so an exclusive-or or inverted
// stroke is shown as it looks on the empty canvas.
int shown_index(const DisplayStroke &k) {
    if (k.op == kRopInvert) return 0xff;
    return k.color;
}

FileOutcome write_bytes(const std::string &path, const QByteArray &bytes) {
    AtomicFile file;
    FileOutcome outcome;
    if (!file.open(path, outcome)) return outcome;
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file.stream());
    return file.commit();
}

// Draws the strokes, one device unit per canvas pixel: a pixel (x, y) is the
// unit square at (x, y), so a line runs between pixel centres with square
// ends and covers the pixels the canvas drew.  Strokes of one kind and colour
// in a row go into one path, one subpath each, so a Julia set of thousands
// of points is a few elements, not thousands; a path holds at most
// kSubpathsPerPath of them, as some readers refuse longer path data.
constexpr int kSubpathsPerPath = 1000;

void paint_strokes(QPainter &painter, const PictureSource &s) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QSize size = s.surface ? QSize(s.surface->width(), s.surface->height())
                                 : QSize(s.page.width, s.page.height);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    QPainterPath run;
    int run_index = -1;
    int run_kind = -1;
    int subpaths = 0;
    auto flush = [&] {
        subpaths = 0;
        if (run.isEmpty()) return;
        const QColor color = QColor::fromRgb(color_of(s, run_index));
        if (run_kind == DisplayStroke::kRect)
            painter.fillPath(run, color);
        else
            painter.strokePath(run, QPen(color, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        run = QPainterPath();
    };
    s.list->for_each([&](const DisplayStroke &k) {
        const int index = shown_index(k);
        if (index != run_index || k.kind != run_kind || subpaths == kSubpathsPerPath) flush();
        ++subpaths;
        run_index = index;
        run_kind = k.kind;
        if (k.kind == DisplayStroke::kRect) {
            run.addRect(QRectF(k.x0, k.y0, k.x1, k.y1));
        } else {
            // A path drops a line of no length; a point is drawn a twentieth
            // of a pixel long, and its square ends make it the pixel.
            const double nudge = k.x0 == k.x1 && k.y0 == k.y1 ? 0.05 : 0.0;
            run.moveTo(k.x0 + 0.5, k.y0 + 0.5);
            run.lineTo(k.x1 + 0.5 + nudge, k.y1 + 0.5);
        }
    });
    flush();
}

FileOutcome save_png(const std::string &path, const PictureSource &s, const QString &parameters) {
    if (s.surface == nullptr) return failure("no canvas pixels to save");
    const int w = s.surface->width(), h = s.surface->height();
    QImage image(w, h, QImage::Format_Indexed8);
    QVector<QRgb> table(256);
    for (int v = 0; v < 256; ++v) table[v] = color_of(s, v);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        std::copy(s.surface->bits() + static_cast<size_t>(y) * w,
                  s.surface->bits() + static_cast<size_t>(y + 1) * w, image.scanLine(y));
    image.setText(QString::fromLatin1(kPngKey), parameters);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return failure(writer.errorString().toStdString());
    return write_bytes(path, bytes);
}

QSize canvas_size(const PictureSource &s) {
    return s.surface ? QSize(s.surface->width(), s.surface->height())
                     : QSize(s.page.width, s.page.height);
}

FileOutcome save_svg(const std::string &path, const PictureSource &s, const QString &parameters) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(canvas_size(s));
    svg.setViewBox(QRect(QPoint(0, 0), canvas_size(s)));
    svg.setTitle(QStringLiteral("Plexas picture"));
    // The generator writes the description as it is given: the document's
    // <, & and > must come escaped.
    svg.setDescription(parameters.toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&svg)) return failure("the SVG writer did not start");
    paint_strokes(painter, s);
    painter.end();
    return write_bytes(path, bytes);
}

QByteArray xmp_packet(const QString &parameters) {
    QString escaped = parameters.toHtmlEscaped();
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:plexas='%1'>"
               "<plexas:parameters>%2</plexas:parameters>"
               "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
        .arg(QString::fromLatin1(kXmpNamespace), escaped)
        .toUtf8();
}

FileOutcome save_pdf(const std::string &path, const PictureSource &s, const QString &parameters) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = canvas_size(s);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Plexas"));
        pdf.setTitle(QStringLiteral("Plexas picture"));
        pdf.setDocumentXmpMetadata(xmp_packet(parameters));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(size.width() * s.page.scale, size.height() * s.page.scale),
                                  QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setResolution(static_cast<int>(72.0 / s.page.scale + 0.5));
        QPainter painter;
        if (!painter.begin(&pdf)) return failure("the PDF writer did not start");
        paint_strokes(painter, s);
        painter.end();
    }
    return write_bytes(path, bytes);
}

// The text between the first <desc> of an SVG document.
bool svg_description(const QByteArray &bytes, std::string &text) {
    QXmlStreamReader xml(bytes);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("desc")) {
            text = xml.readElementText().toStdString();
            return true;
        }
        if (xml.hasError()) return false;
        if (!xml.isStartElement()) xml.readNext();
    }
    return false;
}

bool xmp_parameters(const QByteArray &bytes, std::string &text) {
    const int start = bytes.indexOf("<x:xmpmeta");
    const QByteArray end_tag("</x:xmpmeta>");
    const int end = start < 0 ? -1 : bytes.indexOf(end_tag, start);
    if (end < 0) return false;
    QXmlStreamReader xml(bytes.mid(start, end + end_tag.size() - start));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("parameters") &&
            xml.namespaceUri() == QLatin1String(kXmpNamespace)) {
            text = xml.readElementText().toStdString();
            return true;
        }
    }
    return false;
}

bool ps_parameters(const QByteArray &bytes, std::string &text) {
    const QByteArray key(kPsParametersKey);
    int at = bytes.startsWith(key) ? 0 : bytes.indexOf("\n" + key);
    if (at < 0) return false;
    if (bytes[at] == '\n') ++at;
    int end = bytes.indexOf('\n', at);
    if (end < 0) end = bytes.size();
    text = bytes.mid(at + key.size(), end - at - key.size()).toStdString();
    return true;
}

// Session files and the heads of pictures are read whole up to this size; a
// larger file is not one this program wrote as a session.
constexpr qint64 kReadLimit = 256 * 1024 * 1024;

}  // namespace

FileOutcome save_picture(const std::string &path, const PictureSource &source,
                         const std::string &parameters) {
    const QString text = QString::fromStdString(parameters);
    const PictureFormat format = picture_format_of(path);
    if (format != PictureFormat::kPng && source.list == nullptr)
        return failure("no strokes to save (the canvas keeps no display list)");
    switch (format) {
        case PictureFormat::kPng:
            return save_png(path, source, text);
        case PictureFormat::kSvg:
            return save_svg(path, source, text);
        case PictureFormat::kPdf:
            return save_pdf(path, source, text);
        case PictureFormat::kPs:
        case PictureFormat::kEps: {
            PsPage page = source.page;
            page.eps = format == PictureFormat::kEps;
            return write_display_list_ps(path, *source.list, page, parameters);
        }
        case PictureFormat::kUnknown:
            break;
    }
    return failure(std::string("the name must end in ") + kPictureExtensions);
}

bool read_picture_parameters(const std::string &path, std::string &text, std::string &error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString().toStdString();
        return false;
    }
    if (file.size() > kReadLimit) {
        error = "the file is too large to hold Plexas parameters";
        return false;
    }
    const QByteArray bytes = file.readAll();
    bool found = false;
    if (bytes.startsWith("\x89PNG")) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "png");
        const QString value = reader.text(QString::fromLatin1(kPngKey));
        found = !value.isEmpty();
        text = value.toStdString();
    } else if (bytes.startsWith("%PDF")) {
        found = xmp_parameters(bytes, text);
    } else if (bytes.startsWith("%!")) {
        found = ps_parameters(bytes, text);
    } else if (bytes.trimmed().startsWith("<")) {
        found = svg_description(bytes, text);
    } else {
        text = bytes.toStdString();
        found = true;
    }
    if (!found) error = "the file holds no Plexas parameters";
    return found;
}
