/*
 * Fills the database for tests of the horizontal report windows and signs in a user whose
 * companies limit what those windows may show. SetUp works in layers that build on one another:
 * companies and code tables, user and session, then titles whose lines point to the codes by
 * registration number. The tests expect figures that follow from the two title tables here, so a
 * changed amount, date or settled flag changes sums in several of them.
 */
#pragma once

#include "finance/reports/CashFlowFixture.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "support/LoggedUserSession.h"

#include <QList>
#include <QPair>

#include <memory>

namespace kv::finance::reports::test {

// Expense and revenue codes of 0001, which 0002 uses too (0003 has codes of
// its own and is no company of the user's); payable titles with expense
// lines and receivable titles with revenue lines of the three companies over
// January to March 2024, written by the program's title writers and settled
// through the settlement procedures. User 10 may
// use 0001 and 0002.
class HorizontalTest : public CashFlowTest {
protected:
    void SetUp() override
    {
        CashFlowTest::SetUp();
        openSecondConnection();
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0001' WHERE CECODEMP IN ('0001', '0002')");
        // The setting is held in memory as well as in the table; both get 0001, so that they
        // agree.
        configuracaoEmpresa().EM_RECDESPCOD = QStringLiteral("0001");
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0003' WHERE CECODEMP = '0003'");
        exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO) VALUES (10, 'ana', 'Ana')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0001')");
        exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (10, '0002')");
        // Comes after the USUARIOS and USUARIOS_EMP rows, since the session is opened for user 10.
        sessao_ = std::make_unique<kv::test::LoggedUserSession>(10);
        // 0003 repeats codes 1.0 and 1.4 under other registration numbers and names, so a mix-up
        // of code tables would show as PESSOAL 3 or SALARIOS 3 in a printed line.
        const struct {
            int registro;
            const char* empresa;
            int g, i;
            const char* descricao;
        } despesas[] = {{101, "0001", 1, 0, "PESSOAL"}, {102, "0001", 1, 4, "SALARIOS"},
                        {103, "0001", 1, 7, "FERIAS"},  {104, "0001", 2, 0, "OCUPACAO"},
                        {105, "0001", 2, 7, "ALUGUEL"}, {106, "0001", 2, 4, "AGUA"},
                        {107, "0003", 1, 0, "PESSOAL 3"}, {108, "0003", 1, 4, "SALARIOS 3"}};
        for (const auto& d : despesas)
            insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_DESC2) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {d.registro, d.empresa, d.g, d.i, QString::fromLatin1(d.descricao),
                    QString::fromLatin1(d.descricao)});
        const struct {
            int registro;
            const char* empresa;
            int g, i;
            const char* descricao;
        } receitas[] = {{201, "0001", 1, 0, "SERVICOS"}, {202, "0001", 1, 1, "MANUTENCAO"},
                        {203, "0001", 1, 2, "CONSULTORIA"}, {204, "0001", 2, 0, "VENDAS"},
                        {205, "0001", 2, 1, "PECAS"}, {206, "0003", 1, 1, "MANUTENCAO 3"}};
        for (const auto& r : receitas)
            insert("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (?, ?, ?, ?, "
                   "?)",
                   {r.registro, r.empresa, r.g, r.i, QString::fromLatin1(r.descricao)});
        // company, due date, settled, lines (code key, value)
        const struct {
            const char* empresa;
            QDate vencimento;
            bool baixado;
            QList<QPair<int, const char*>> linhas;
        } pagar[] = {{"0001", QDate(2024, 1, 10), true, {{102, "100.00"}, {103, "30.00"}}},
                     {"0001", QDate(2024, 2, 29), true, {{105, "250.00"}, {106, "12.00"}}},
                     {"0001", QDate(2024, 3, 1), false, {{102, "40.00"}}},
                     {"0002", QDate(2024, 1, 31), true, {{102, "70.00"}, {105, "5.50"}}},
                     {"0002", QDate(2024, 3, 31), true, {{103, "8.25"}}},
                     {"0003", QDate(2024, 1, 15), true, {{108, "999.00"}}}},
          receber[] = {{"0001", QDate(2024, 1, 5), true, {{202, "40.00"}}},
                       {"0001", QDate(2024, 3, 10), true, {{203, "15.00"}, {205, "9.00"}}},
                       {"0002", QDate(2024, 3, 11), true, {{202, "60.00"}}},
                       {"0003", QDate(2024, 3, 12), true, {{206, "777.00"}}}};
        // The counter runs on through both loops, giving HP1 to HP6 and then HR7 to HR10.
        int n = 0;
        // The first argument picks the side: true for payable titles with expense lines, false for
        // receivable titles with revenue lines.
        for (const auto& t : pagar)
            escreverTitulo(true, t.empresa, 0, t.vencimento, t.baixado, t.linhas, QStringLiteral("HP%1").arg(++n));
        for (const auto& t : receber)
            escreverTitulo(false, t.empresa, 0, t.vencimento, t.baixado, t.linhas, QStringLiteral("HR%1").arg(++n));
    }
    void TearDown() override
    {
        // The session ends before the base class tears down, in reverse order of SetUp, so it does
        // not outlive what CashFlowTest set up.
        sessao_.reset();
        CashFlowTest::TearDown();
    }
    std::unique_ptr<kv::test::LoggedUserSession> sessao_;
};

}  // namespace kv::finance::reports::test
