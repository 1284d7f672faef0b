/*
 * Renders the orders-by-product and sales-by-period reports with the company's picture stored, and
 * the former also without a usable one, then compares where elements land on the first page. The
 * bytes travel through the EMPRESAS row of company 0001, which the reports read for the company
 * whose code is set globally. The run without a picture comes first, because its title position is
 * the baseline for the later comparison.
 */
#include "SalesFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "sales/OrdersByProductReport.h"
#include "sales/SalesByPeriodReport.h"
#include "sales/SalesReportLogo.h"
#include "ui/ReportDocument.h"

#include <QBuffer>
#include <QImage>
#include <QSqlError>

namespace kv::sales {
namespace {

using Element = ui::ReportDocument::Element;

// The company logo on the sales reports' page headers, from the company's row.
class SalesReportLogoTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // The same company that gravarLogo writes to; being global, the code is cleared again in
        // TearDown.
        configuracaoGlobal().codigo = QStringLiteral("0001");
    }
    void TearDown() override
    {
        configuracaoGlobal().codigo.clear();
        SalesFixture::TearDown();
    }
    void gravarLogo(const QByteArray& bytes)
    {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare("UPDATE EMPRESAS SET EM_IMAGEM = :I WHERE CECODEMP = '0001'"));
        q.bindValue(":I", bytes);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    static QByteArray bitmap()
    {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "BMP");
        return bytes;
    }
    static const Element* imagem(const ui::ReportDocument& d)
    {
        for (const Element& e : d.page(0).elements)
            if (e.kind == Element::Kind::Image)
                return &e;
        return nullptr;
    }
    // Gives -1 when no text element matches exactly, which no heading on the page should yield.
    static double xDoTexto(const ui::ReportDocument& d, const QString& texto)
    {
        for (const Element& e : d.page(0).elements)
            if (e.kind == Element::Kind::Text && e.text == texto)
                return e.rect.left();
        return -1;
    }
};

TEST_F(SalesReportLogoTest, HeadersCarryTheCompanysLogoAndMoveTheTitleBesideIt)
{
    const QString titulo = QStringLiteral("RELAÇÃO DE PEDIDOS POR PRODUTO");
    // No logo, and a blob that is no picture: the header as it was.
    double xTitulo = -1, xCodigo = -1;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a picture")}) {
        gravarLogo(bytes);
        const ui::ReportDocument d = OrdersByProductReport::relatorio({}, "01/03/2026", "31/03/2026", "ANA");
        EXPECT_EQ(imagem(d), nullptr);
        // Taken on the first pass; the second pass, with the unreadable bytes, must then give the
        // same position.
        if (xTitulo < 0) {
            xTitulo = xDoTexto(d, titulo);
            xCodigo = xDoTexto(d, QStringLiteral("Código"));
        }
        EXPECT_EQ(xDoTexto(d, titulo), xTitulo);
    }
    // Two missing titles would compare equal at -1 in the loop, so the baseline itself is checked
    // here.
    ASSERT_GE(xTitulo, 0);
    gravarLogo(bitmap());
    EXPECT_EQ(logoDaEmpresa().size(), QSize(40, 20));
    const ui::ReportDocument d = OrdersByProductReport::relatorio({}, "01/03/2026", "31/03/2026", "ANA");
    const Element* logo = imagem(d);
    ASSERT_NE(logo, nullptr);
    // The picture reaches past the old title position, so an unmoved title would be overlapped.
    EXPECT_GT(logo->rect.right(), xTitulo);
    EXPECT_GT(xDoTexto(d, titulo), logo->rect.right());
    // The headings under the logo's box stay where they were.
    EXPECT_EQ(xDoTexto(d, QStringLiteral("Código")), xCodigo);

    SalesByPeriodSettings s;
    s.inicio = QDate(2026, 3, 1);
    s.fim = QDate(2026, 3, 31);
    const ui::ReportDocument v = SalesByPeriodReport::relatorio(s, SalesByPeriodResult(), "ANA");
    ASSERT_NE(imagem(v), nullptr);
    EXPECT_GT(xDoTexto(v, QStringLiteral("MATRIZ")), imagem(v)->rect.right());
}

}  // namespace
}  // namespace kv::sales
