#include "GoodsFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using GoodsInvoiceTest = GoodsFixture;

const int kLayoutsNota[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 16, 17, 18, 21, 22, 26, 27, 28, 29, 30, 31};

// The fuller invoice printed whole on every goods layout, from the opening
// byte to the footer's last line, against the golden file rendered from the
// transcribed header, item, end-of-body and footer tables.
TEST_F(GoodsInvoiceTest, TheWholeInvoiceOnEveryGoodsLayout)
{
    ASSERT_GT(salvarCompleta(), 0);
    for (const int n : kLayoutsNota) {
        const QString caso = QStringLiteral("nota_%1").arg(n, 2, 10, QChar('0'));
        SCOPED_TRACE(caso.toStdString());
        layout(n);
        desmarcar();
        const QByteArray esperado = golden(caso);
        ASSERT_FALSE(esperado.isEmpty());
        const QByteArray impresso = previa(imprimir(1240, 1240).destino);
        const QList<QByteArray> a = impresso.split('\n'), b = esperado.split('\n');
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i + 1 << "\n printed: " << a[i].toStdString()
                              << "\n golden:  " << b[i].toStdString();
                break;
            }
        EXPECT_EQ(a.size(), b.size());
        EXPECT_TRUE(impresso == esperado);
    }
}

}  // namespace
}  // namespace kv::test
