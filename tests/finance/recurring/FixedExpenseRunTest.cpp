#include "RecurringFixture.h"

#include "finance/recurring/FixedExpenseRun.h"
#include "finance/recurring/FixedExpenses.h"

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

// Supplier 4, expense code 1.2, the expense's own type 7, forecast type 9.
class FixedExpenseRunTest : public RecurringTest {
protected:
    void SetUp() override
    {
        RecurringTest::SetUp();
        configuracaoEmpresa().codigos.insert(QStringLiteral("TP_REGISTRO_PAGAR"), 9);
        exec(QStringLiteral("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (4, "
                            "'0001', '00004', 'Aluguéis Reunidos')"));
        exec(QStringLiteral("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (30, "
                            "'0001', 1, 2, 'Aluguel')"));
    }
    int despesa(int mes, int dia, QDate inicio, QDate termino = QDate(), int tipo = 7)
    {
        FixedExpenses::Despesa d;
        d.descricao = QStringLiteral("aluguel");
        d.inicio = inicio;
        d.termino = termino;
        d.mes = mes;
        d.dia = dia;
        d.valor = dec("2500.00");
        d.fornecedor = 4;
        d.despesa = 30;
        d.tipo = tipo;
        d.documento = QStringLiteral("ALG");
        return FixedExpenses::gravar(d, false);
    }
    int gerar(const char* inicio, const char* fim, const char* emissao = "05/01/2024")
    {
        boxes_->clear();
        return FixedExpenseRun::gerar({QString::fromLatin1(inicio), QString::fromLatin1(fim),
                                       QString::fromLatin1(emissao), 0});
    }
    QString titulos()
    {
        return scalar(QStringLiteral("select list(L, ' ') from (select extract(day from TI_DTAVENCIMENTO) || '/' || "
                                     "extract(month from TI_DTAVENCIMENTO) || '/' || extract(year from "
                                     "TI_DTAVENCIMENTO) || ':' || coalesce(TP_REGISTRO, '-') L from FORTITULOS "
                                     "order by TI_DTAVENCIMENTO)"))
            .toString();
    }
};

// Which due dates a period gives: the expense's month, its start and end,
// the month's length.
TEST_F(FixedExpenseRunTest, DueDatesOfThePeriod)
{
    struct Caso {
        int mes, dia;
        QDate inicio, termino;
        const char* de;
        const char* ate;
        const char* esperado;
    };
    const Caso casos[] = {
        {3, 10, QDate(2023, 5, 1), {}, "01/01/2024", "31/12/2024", "10/3/2024:7"},
        {3, 10, QDate(2023, 5, 1), {}, "01/01/2024", "31/12/2025", "10/3/2024:7 10/3/2025:7"},
        {0, 10, QDate(2024, 6, 20), {}, "01/01/2024", "31/12/2024",
         "10/7/2024:7 10/8/2024:7 10/9/2024:7 10/10/2024:7 10/11/2024:7 10/12/2024:7"},
        {0, 30, QDate(2023, 1, 1), {}, "01/02/2024", "31/03/2024", "29/2/2024:7 30/3/2024:7"},
        // A period shorter than a month: the start month's date only, when in it.
        {0, 10, QDate(2023, 1, 1), {}, "05/04/2024", "25/04/2024", "10/4/2024:7"},
        {0, 3, QDate(2023, 1, 1), {}, "05/04/2024", "25/04/2024", ""},
        // The expense's end stops it.
        {0, 10, QDate(2023, 1, 1), QDate(2024, 2, 15), "01/01/2024", "31/12/2024", "10/1/2024:7 10/2/2024:7"},
    };
    for (const Caso& k : casos) {
        exec(QStringLiteral("delete from FORTITITENS"));
        exec(QStringLiteral("delete from FORTITULOS"));
        exec(QStringLiteral("delete from FIXOSDESPESAS"));
        despesa(k.mes, k.dia, k.inicio, k.termino);
        const int n = gerar(k.de, k.ate);
        EXPECT_EQ(titulos(), QString::fromLatin1(k.esperado)) << k.mes << "/" << k.dia << " " << k.de;
        EXPECT_EQ(n, titulos().isEmpty() ? 0 : int(titulos().count(QLatin1Char(' ')) + 1));
        EXPECT_EQ(boxes_->last().text, QStringLiteral("Operação terminada !"));
    }
    // A second run writes nothing; the title as written.
    EXPECT_EQ(gerar("01/01/2024", "31/12/2024"), 0);
    EXPECT_EQ(scalar(QStringLiteral("select TI_GERADOAUTO || '|' || TI_DUPLICATA || '|' || TI_PORTADOR || '|' || "
                                    "cast(TI_DTAEMISSAO as date) || '|' || TI_VLRTITULO || '|' || "
                                    "coalesce(DE_REGISTRO, '-') || '|' || I.IT_RECEITA || '|' || I.IT_DESCRICAO "
                                    "from FORTITULOS T join FORTITITENS I on I.TI_REGISTRO = T.TI_REGISTRO order by "
                                    "T.TI_DTAVENCIMENTO rows 1"))
                  .toString(),
              QStringLiteral("S|ALG|Aluguéis Reunidos|2024-01-05|2500.0000|-|001002|Aluguel"));
}

// A forecast title of the date, value and supplier becomes the expense's
// type and is not written again; closed months are asked about and skipped;
// the dates are checked in order before anything is written.
TEST_F(FixedExpenseRunTest, ForecastsClosedMonthsAndDateChecks)
{
    FixedExpenses::Despesa previsao;
    previsao.inicio = QDate(2024, 3, 1);
    previsao.termino = QDate(2024, 3, 20);
    previsao.dia = 10;
    previsao.valor = dec("2500.00");
    previsao.fornecedor = 4;
    previsao.despesa = 30;
    FixedExpenses::gravar(previsao, true);
    ASSERT_EQ(titulos(), QStringLiteral("10/3/2024:9"));
    exec(QStringLiteral("delete from FIXOSDESPESAS"));
    despesa(0, 10, QDate(2023, 1, 1));
    EXPECT_EQ(gerar("01/03/2024", "30/04/2024"), 1);
    EXPECT_EQ(titulos(), QStringLiteral("10/3/2024:7 10/4/2024:7"));

    exec(QStringLiteral("insert into FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) values (1, 5, 2024, 'S')"));
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    EXPECT_EQ(FixedExpenseRun::gerar({QStringLiteral("01/05/2024"), QStringLiteral("31/07/2024"),
                                      QStringLiteral("05/01/2024"), 0}),
              -1);
    EXPECT_EQ(boxes_->last().text, QStringLiteral("Existem registros que não poderão ser lançados,\npois a data "
                                                  "inicial está dentro do mês fechado.\nDeseja continuar a operação ?"));
    boxes_->reply(MessageButton::Yes);
    EXPECT_EQ(FixedExpenseRun::gerar({QStringLiteral("01/05/2024"), QStringLiteral("31/07/2024"),
                                      QStringLiteral("05/01/2024"), 0}),
              2);
    EXPECT_EQ(titulos(), QStringLiteral("10/3/2024:7 10/4/2024:7 10/6/2024:7 10/7/2024:7"));

    struct Caso {
        const char* de;
        const char* ate;
        const char* emissao;
        QStringList textos;
    };
    const Caso casos[] = {
        {"32/01/2024", "31/13/2024", "", {"Data inicial inválida !", "Data final inválida !", "Data de emissão inválida !"}},
        {"01/01/2025", "31/12/2024", "05/01/2024", {"Data inicial maior que a final !"}},
        {"01/01/2024", "15/05/2024", "05/01/2024", {"Perído selecionado está dentro do mês fechado !"}},
    };
    for (const Caso& k : casos) {
        boxes_->clear();
        EXPECT_EQ(gerar(k.de, k.ate, k.emissao), -1);
        QStringList textos;
        for (const MessageRequest& r : boxes_->shown())
            textos << r.text;
        EXPECT_EQ(textos, k.textos);
    }
    EXPECT_EQ(titulos(), QStringLiteral("10/3/2024:7 10/4/2024:7 10/6/2024:7 10/7/2024:7"));
}

}  // namespace
}  // namespace kv::finance::recurring
