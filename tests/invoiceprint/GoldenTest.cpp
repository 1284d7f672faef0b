#include "PrintFixture.h"

namespace kv::test {
namespace {

// The program's bytes against the golden files rendered from the hand
// transcription of the line tables (render_golden.py).
class PrintGoldenTest : public PrintFixture {
protected:
    static QByteArray golden(const char* caso)
    {
        return bytes(QStringLiteral(KV_GOLDEN_DIR "/expected/%1.prn").arg(QLatin1String(caso)));
    }
};

TEST_F(PrintGoldenTest, TheRunsOwnLinesOfAContinuedInvoice)
{
    // Goods layout 8 has no lines: the run's own alone.
    exec("update CODIGOS set CO_CODIGO_LAYOUT_NF = '8'");
    salvar(1, 21);
    const QByteArray esperado = golden("run_continuada");
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(previa(imprimir(1, 1).destino), esperado);

    salvar(2, 20, [&] {
        h().setValue("NF_CARIMBO1LINHA1", "ISENTO");
        h().setValue("NF_CARIMBO2LINHA2", "DE IPI");
    });
    EXPECT_EQ(previa(imprimir(2, 2).destino), golden("run_uma_linha"));
}

}  // namespace
}  // namespace kv::test
