#include "MonthPartPayment.h"

#include "ScenarioCompany.h"

#include "db/UnitOfWork.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableTitleEntry.h"
#include "ui/TKvQuery.h"

#include <gtest/gtest.h>

namespace kv::scenario {

void aPayablePaidInPartByTheBank(const ScenarioCodes& c, const QDate& dia)
{
    using finance::payables::PayableSettlement;
    using finance::payables::PayableTitleEntry;
    PayableTitleEntry t;
    t.empresa = c.empresa;
    t.usuario = c.usuario;
    t.incluir();
    t.QuPagarTit->setValue(QStringLiteral("CFCODIGO"), c.fornecedorB);
    t.QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), dia);
    t.QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), dia.addDays(10));
    t.QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("MS301"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.novaLinha());
        ASSERT_EQ(t.definirDespesa(QStringLiteral("002005")), QString());
        t.definirValor(Decimal(100));
        ASSERT_TRUE(t.gravarLinha());
    }
    const int titulo = t.gravar();
    ASSERT_GT(titulo, 0);
    const auto linhasDe = [](int registro) {
        return linhas(QStringLiteral("select %1 from FORTITITENS where TI_REGISTRO = %2 order by IT_REGISTRO")
                          .arg(dinheiro("IT_VLRTOTAL"))
                          .arg(registro));
    };
    ASSERT_EQ(linhasDe(titulo), (QStringList{"100.00", "100.00", "100.00"}));

    // The bank paid 200,00 of 300,00. Each line's paid share is
    // 100,00 x 200,00 / 300,00 = 66,666..., cut to 66,66: 199,98, and the two
    // cents left go one each to the lines the cut took most from, the
    // earlier on a tie (all three lost 0,00666...): 66,67, 66,67, 66,66. The
    // open title keeps the rest of each line: 33,33, 33,33, 33,34 (100,00).
    std::optional<int> resto;
    {
        db::UnitOfWork work;
        resto = PayableSettlement::saldoDoPagamento(titulo, Decimal(300), Decimal(200));
        work.commit();
    }
    ASSERT_TRUE(resto.has_value());
    EXPECT_EQ(linhasDe(titulo), (QStringList{"66.67", "66.67", "66.66"}));
    EXPECT_EQ(linhasDe(*resto), (QStringList{"33.33", "33.33", "33.34"}));
    EXPECT_EQ(
        linhas(QStringLiteral("select %1 from FORTITULOS where TI_REGISTRO in (%2, %3) order by TI_REGISTRO")
                   .arg(dinheiro("TI_VLRTITULO"))
                   .arg(titulo)
                   .arg(*resto)),
        (QStringList{"200.00", "100.00"}));
}

}  // namespace kv::scenario
