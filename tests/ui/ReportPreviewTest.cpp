#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QFile>
#include <QLabel>

using namespace kv::ui;

namespace {

ReportDocument threePages()
{
    ReportDocument doc;
    doc.title = QStringLiteral("Relação de Clientes");
    for (int i = 1; i <= 3; ++i) {
        doc.newPage();
        doc.text(QPointF(200, 300), QStringLiteral("Página %1 do relatório").arg(i), QStringLiteral("Arial"),
                 12);
    }
    return doc;
}

class ReportPreviewTest : public kv::test::IsolatedTest {};

TEST_F(ReportPreviewTest, PagesZoomAndSaving)
{
    TFrmQckrptPreview form(threePages());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Relação de Clientes"));
    auto* atual = kv::test::control<QLabel>(form, "lbPaginaAtual");
    EXPECT_EQ(atual->text(), QStringLiteral("Página Atual: 1"));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbTotalPaginas")->text(),
              QStringLiteral("Total Página(s): 3"));
    EXPECT_EQ(form.zoom(), 85);
    form.proximaPagina();
    form.proximaPagina();
    form.proximaPagina();
    EXPECT_EQ(atual->text(), QStringLiteral("Página Atual:3"));
    form.setZoom(150);
    EXPECT_EQ(form.zoom(), 150);

    const QString doc = home() + QStringLiteral("/relatorio.Doc");
    form.salvar(doc, 4);
    QFile in(doc);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray rtf = in.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("\\page"));
    EXPECT_EQ(kv::test::control<QLabel>(form, "lbMensagem")->text(),
              QStringLiteral("Relatório salvo em: ") + doc);
}

TEST_F(ReportPreviewTest, OneSharedPreviewAtATime)
{
    TFrmQckrptPreview::MostrarRelatorio(threePages());
    TFrmQckrptPreview* first = TFrmQckrptPreview::instancia();
    ASSERT_NE(first, nullptr);
    TFrmQckrptPreview::MostrarRelatorio(threePages());
    EXPECT_EQ(TFrmQckrptPreview::instancia(), first);
    first->close();
    EXPECT_EQ(TFrmQckrptPreview::instancia(), nullptr);
}

// A picture of the report preview: KV_SHOTS names the folder.
TEST_F(ReportPreviewTest, Screenshot)
{
    if (qEnvironmentVariable("KV_SHOTS").isEmpty())
        GTEST_SKIP() << "set KV_SHOTS to a folder to take the picture";
    TFrmQckrptPreview form(threePages());
    kv::test::takeShot(form, "previa_relatorio");
}

}  // namespace
