#include "reportgen/forms/VisorDoModelo.h"

#include <QPainter>

namespace kv::reportgen {

class VisorDoModelo::Pagina : public QWidget {
public:
    explicit Pagina(VisorDoModelo& v) : v_(v) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (v_.doc_.pageCount() > 0) {
            p.setRenderHint(QPainter::Antialiasing);
            v_.doc_.render(0, p, QRectF(rect()));
        }
    }

private:
    VisorDoModelo& v_;
};

VisorDoModelo::VisorDoModelo(QWidget* pai) : QScrollArea(pai)
{
    setObjectName(QStringLiteral("ppViewer"));
    pagina_ = new Pagina(*this);
    setWidget(pagina_);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
}

void VisorDoModelo::mostrar(ui::ReportDocument doc)
{
    doc_ = std::move(doc);
    ajustar();
}

void VisorDoModelo::setZoom(int percentual)
{
    zoom_ = percentual;
    ajustar();
}

void VisorDoModelo::ajustar()
{
    const double escala = zoom_ / 100.0 * 96.0 / doc_.unitsPerInch;
    pagina_->setFixedSize(int(doc_.pageSize.width() * escala), int(doc_.pageSize.height() * escala));
    pagina_->update();
}

}  // namespace kv::reportgen
