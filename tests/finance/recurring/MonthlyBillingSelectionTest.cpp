#include "RecurringFixture.h"

#include "common/CodigoExecucao.h"
#include "finance/recurring/ManualRevenueEntries.h"
#include "finance/recurring/MonthlyBillingSelection.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Client 1 has items of every kind the selection weighs; client 2 one item
// due on the 20th; client 3 is inactive.
class MonthlyBillingSelectionTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        EsquecerCodigoExecucao();
        produto(7, "000007", "Monitoramento");
        cliente(1, "00001", "Alfa");
        cliente(2, "00002", "Beta");
        cliente(3, "00003", "Gama", "I");
        FixedRevenues::Item abrilDesligado = vencendo(7);
        abrilDesligado.meses[3] = false;
        FixedRevenues::Item maisTarde = vencendo(8);
        maisTarde.inicio = QDate(2024, 5, 1);
        FixedRevenues::Item terminado = vencendo(9);
        terminado.termino = QDate(2024, 3, 31);
        FixedRevenues::Item fevereiro = vencendo(10);
        fevereiro.termino = QDate(2025, 2, 28);
        fixo1_ = lancamento(1, {vencendo(5), vencendo(31), vencendo(6, false), abrilDesligado, maisTarde,
                                terminado, fevereiro});
        lancamento(2, {vencendo(20)});
        lancamento(3, {vencendo(5)});
        avulso(QDate(2024, 4, 12));
        avulso(QDate(2024, 5, 12));
    }
    FixedRevenues::Item vencendo(int dia, bool ativo = true)
    {
        FixedRevenues::Item it = item("100.00", 1, 0, QDate(2024, 1, 5), ativo, 7);
        it.vencimento = dia;
        return it;
    }
    void avulso(QDate data)
    {
        ManualRevenueEntries::Lancamento l;
        l.cliente = 1;
        l.clienteDigitado = true;
        l.servico = 7;
        l.servicoDigitado = true;
        l.valor = dec("30.00");
        l.data = data;
        l.fixo = fixo1_;
        l.item = 1;
        ManualRevenueEntries::gravar(l);
    }
    // "client:due day(kind) ..." of a selection.
    static QString resumo(const QList<MonthlyBillingSelection::Cliente>& clientes)
    {
        QStringList partes;
        for (const auto& c : clientes) {
            QStringList dias;
            for (const auto& i : c.itens)
                dias << QString::number(i.vencimento) + (i.tipo == 2 ? QStringLiteral("a") : QString());
            partes << QString::number(c.codigo) + QLatin1Char(':') + dias.join(QLatin1Char(','));
        }
        return partes.join(QLatin1Char(' '));
    }
    int fixo1_ = 0;
};

TEST_F(MonthlyBillingSelectionTest, MonthRangeAndClientChooseWhatIsBilled)
{
    struct Caso {
        int mes, ano, de, ate, cliente;
        const char* esperado;
    };
    const Caso casos[] = {
        // The month flag, the active flag, a later start and an end before
        // the month leave items out; the manual entry of the month only.
        {4, 2024, 0, 0, 0, "1:5,10,12a,31 2:20"},
        // A range bills the captured clients and due days in it; 31 is kept
        // in April and the range's end is the month's last day.
        {4, 2024, 1, 10, 0, "1:5,10"},
        {4, 2024, 25, 31, 0, "1:31"},
        {4, 2024, 15, 31, 0, "1:31 2:20"},
        // An item ending next February is billed in November.
        {11, 2024, 0, 0, 0, "1:5,7,8,10,31 2:20"},
        {3, 2025, 0, 0, 0, "1:5,7,8,31 2:20"},
        // A chosen client alone.
        {4, 2024, 0, 0, 2, "2:20"},
        {4, 2024, 0, 0, 3, ""},
    };
    for (const Caso& k : casos) {
        MonthlyBilling::Conferido c;
        c.mes = k.mes;
        c.ano = k.ano;
        c.dias = k.de > 0;
        c.diaInicial = k.de;
        c.diaFinal = k.ate;
        c.cliente = k.cliente;
        const auto s = MonthlyBillingSelection::selecionar(c);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(resumo(*s), QString::fromLatin1(k.esperado))
            << k.mes << "/" << k.ano << " " << k.de << "-" << k.ate;
    }
    EXPECT_EQ(boxes_->count(), 0);
}

}  // namespace
}  // namespace kv::finance::recurring
