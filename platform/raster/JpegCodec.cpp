/*
 * Turns JPEG bytes into a QImage and back with libjpeg, one row at a time. Both directions install
 * the same error trap: a fatal library error jumps back to the setjmp point in the running
 * function, which frees its state and reports the library's message. Whatever the library or the
 * loop changes after setjmp and the failure branch must free is reached through a heap pointer set
 * beforehand. Early-end warnings only set a flag, which the decoder examines once all rows are
 * read.
 */
#include "JpegCodec.h"

#include "RasterInternal.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace raster {

namespace {

// libjpeg reports fatal errors through a longjmp back into the call that started the work;
// warnings about a stream that stops early are noted so the picture can be refused.
struct ErrorTrap {
    // Must stay the first member: the handlers receive only a pointer to this struct and cast it
    // back to ErrorTrap.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    bool truncated = false;
};

void onError(j_common_ptr c)
{
    auto* t = reinterpret_cast<ErrorTrap*>(c->err);
    (*c->err->format_message)(c, t->message);
    std::longjmp(t->jump, 1);
}

void onMessage(j_common_ptr c, int level)
{
    auto* t = reinterpret_cast<ErrorTrap*>(c->err);
    // A negative level is a warning, positive ones are trace output. Other warnings are dropped
    // without failing the decode.
    if (level < 0 && (c->err->msg_code == JWRN_JPEG_EOF || c->err->msg_code == JWRN_HIT_MARKER))
        t->truncated = true;
}

// Progressive streams can hold thousands of tiny scans that each cost a pass over the image.
constexpr int kMaxScans = 500;

void onProgress(j_common_ptr c)
{
    // ERREXIT runs error_exit, so this leaves through onError and the longjmp like any other fatal
    // error.
    if (c->is_decompressor && reinterpret_cast<j_decompress_ptr>(c)->input_scan_number > kMaxScans)
        ERREXIT(c, JERR_NOTIMPL);
}

// Matches the in-memory byte order of QRgb (0xffRRGGBB), so libjpeg can read and write QImage rows
// directly.
constexpr J_COLOR_SPACE kBgrx =
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    JCS_EXT_BGRX;
#else
    JCS_EXT_XRGB;
#endif

QString libraryReason(const char* what, const ErrorTrap& t)
{
    return QStringLiteral("%1（%2）").arg(QString::fromUtf8(what), QString::fromLocal8Bit(t.message));
}

} // namespace

QImage decodeJpeg(const QByteArray& data, qint64 maxPixels, QString* error)
{
    jpeg_decompress_struct cinfo{};
    ErrorTrap trap;
    jpeg_progress_mgr progress{};
    cinfo.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = onError;
    trap.mgr.emit_message = onMessage;
    // Nothing that changes after setjmp may live in this frame: the image and the CMYK row
    // sit on the heap behind pointers that are set once, before it.
    struct Work {
        QImage image;
        std::vector<JSAMPLE> cmyk;
        QString why;
    };
    Work* const work = new Work;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete work;
        setError(error, libraryReason("JPEGファイルが壊れています", trap));
        return {};
    }
    // Runs after setjmp because creation itself can fail. The zeroed cinfo lets the destroy call
    // in that branch cope with an object not yet created.
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = onProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    const qint64 w = cinfo.image_width, h = cinfo.image_height;
    if (!checkSize(w, h, maxPixels, &work->why)) {
        jpeg_destroy_decompress(&cinfo);
        // The reason lives inside work, so it is passed on before the delete.
        setError(error, work->why);
        delete work;
        return {};
    }
    // libjpeg turns YCCK into CMYK but neither into RGB, so these pictures are converted by hand
    // below.
    const bool isCmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = isCmyk ? JCS_CMYK : kBgrx;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&cinfo);
    QImage& out = work->image;
    out = QImage(int(w), int(h), QImage::Format_RGB32);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        delete work;
        setError(error, QStringLiteral("画像を読み込むメモリが足りません"));
        return {};
    }
    if (isCmyk)
        work->cmyk.resize(size_t(w) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        if (!isCmyk) {
            JSAMPROW row = out.scanLine(y);
            jpeg_read_scanlines(&cinfo, &row, 1);
            continue;
        }
        JSAMPROW row = work->cmyk.data();
        jpeg_read_scanlines(&cinfo, &row, 1);
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Adobe writes CMYK inverted, which is what nearly every CMYK JPEG in use carries.
        for (qint64 x = 0; x < w; ++x) {
            const JSAMPLE* p = row + x * 4;
            const int k = p[3];
            // Inverted samples mean 255 is no ink, so colour times black gives the light left: 200
            // with k 128 gives 200 * 128 / 255 = 100.
            dst[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
        }
    }
    jpeg_finish_decompress(&cinfo);
    // Read after jpeg_finish_decompress, which looks for the end marker and may still raise the
    // warning. libjpeg pads missing data and finishes normally, so this flag is the only sign of a
    // short stream.
    const bool truncated = trap.truncated;
    const int unit = cinfo.density_unit, xd = cinfo.X_density, yd = cinfo.Y_density;
    jpeg_destroy_decompress(&cinfo);
    QImage result = std::move(work->image);
    delete work;
    if (truncated) {
        setError(error, QStringLiteral("JPEGファイルが途中で切れています"));
        return {};
    }
    // Unit 1 is dots an inch, 2 dots a centimetre: 300 dpi becomes 11811 a metre. Unit 0 gives
    // only an aspect ratio, so the resolution is left alone.
    const double dpmPerUnit = unit == 1 ? 10000.0 / 254.0 : unit == 2 ? 100.0 : 0;
    if (dpmPerUnit > 0 && xd > 0 && yd > 0) {
        result.setDotsPerMeterX(qRound(xd * dpmPerUnit));
        result.setDotsPerMeterY(qRound(yd * dpmPerUnit));
    }
    return result;
}

QByteArray encodeJpeg(const QImage& image, int quality, QString* error)
{
    if (image.isNull()) {
        setError(error, QStringLiteral("保存する画像がありません"));
        return {};
    }
    const QImage src = opaqueRgb32(image);
    jpeg_compress_struct cinfo{};
    ErrorTrap trap;
    struct Dest {
        unsigned char* buf = nullptr;
        unsigned long len = 0;
    };
    // The library updates buf and len while compressing; on the heap they keep their values across
    // a longjmp, so the failure branch can free the buffer.
    Dest* const dest = new Dest;
    cinfo.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = onError;
    trap.mgr.emit_message = onMessage;
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(dest->buf);
        delete dest;
        setError(error, libraryReason("JPEGファイルを作れません", trap));
        return {};
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &dest->buf, &dest->len);
    cinfo.image_width = JDIMENSION(src.width());
    cinfo.image_height = JDIMENSION(src.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = kBgrx;
    // Needs in_color_space set beforehand, and resets quality and density, so those are set
    // afterwards.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    if (src.dotsPerMeterX() > 0 && src.dotsPerMeterY() > 0) {
        cinfo.density_unit = 1;
        // Dots a metre to dots an inch, 11811 giving 300, capped because the JFIF field has 16
        // bits.
        cinfo.X_density = UINT16(std::min(65535, qRound(src.dotsPerMeterX() * 0.0254)));
        cinfo.Y_density = UINT16(std::min(65535, qRound(src.dotsPerMeterY() * 0.0254)));
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(src.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The length is final only after jpeg_finish_compress. The bytes are copied because the
    // library's malloc buffer is freed next.
    QByteArray out(reinterpret_cast<const char*>(dest->buf), qsizetype(dest->len));
    std::free(dest->buf);
    delete dest;
    return out;
}

} // namespace raster
