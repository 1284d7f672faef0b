/*
 * Checks an integration run from the user's choices to the saved text file: validation of the
 * choices, the account columns of each type, the selections that read titles, the reading of their
 * rows, and the writing of the file. The selection tests store titles as payables and receivables
 * through the same fixture writer, run the generated SQL against the test database and compare the
 * keys that come back. A selection carries its SQL and its named parameters together, and both are
 * needed to run it. The file test works on a temporary folder without the database.
 */
#include "accounting/IntegrationRun.h"
#include "TitulosGravados.h"
#include "accounting/BaixaLote.h"
#include "accounting/LeituraFontes.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kv::accounting {
namespace {

TEST(IntegrationRun, TheChecksComeInTheirOrderWithTheirFocus)
{
    // One set of choices with the first failure expected from it: the message and the name of the
    // field that should take the focus.
    struct Caso {
        const char* inicial;
        const char* final_;
        QStringList empresas;
        const char* destino;
        int modo;
        const char* mensagem;  // "" when every check passes
        const char* foco;
    };
    // Several rows hold more than one mistake, to fix the order of the checks. The third has a bad
    // final date and no company, and the date is reported; two bad dates share one message and
    // send the focus to the initial one. A destination of blanks counts as none, but matters only
    // to the OnLine rows: TextoLayout1 passes without one.
    const Caso casos[] = {
        {"31/02/2025", "99/99/9999", {"0001"}, "X", OnLine, "As datas estão incorretas.", "MaEdDataInicial"},
        {"__/__/____",
         "31/03/2025",
         {"0001"},
         "X",
         OnLine,
         "A data inicial está incorreta.",
         "MaEdDataInicial"},
        {"01/03/2025", "32/03/2025", {}, "", OnLine, "A data final está incorreta.", "MaEdDataFinal"},
        {"01/03/2025",
         "31/03/2025",
         {},
         "",
         OnLine,
         "Não foi selecionada nenhuma empresa de origem.",
         "MaEmpresa"},
        {"01/03/2025",
         "31/03/2025",
         {"0001"},
         " ",
         OnLine,
         "Não foi selecionada empresa de destino.",
         "MaskEdit1"},
        {"01/03/2025", "31/03/2025", {"0001"}, "", TextoLayout1, "", ""},
        // The order of the dates is not checked.
        {"31/03/2025", "01/03/2025", {"0001"}, " MATRIZ", OnLine, "", ""},
    };
    for (const Caso& c : casos) {
        const auto falha = VerificarEscolhas(c.inicial, c.final_, c.empresas, c.destino, c.modo);
        if (QString(c.mensagem).isEmpty()) {
            EXPECT_FALSE(falha) << c.inicial;
            continue;
        }
        // The check must stop here on failure, because falha is dereferenced next.
        ASSERT_TRUE(falha) << c.mensagem;
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(falha->foco, c.foco);
    }
}

TEST(IntegrationRun, TheIntegrationTypeGivesTheAccountColumns)
{
    // Type C takes the client and the supplier account from a column of the same name, PL_CTA,
    // while the types below have a separate column for each party.
    const ColunasConta c = ColunasContaDoTipo("C");
    EXPECT_EQ(QStringList({c.debitoReceita, c.creditoReceita, c.debitoDespesa, c.creditoDespesa, c.cliente,
                           c.fornecedor, c.banco}),
              QStringList({"RE_CTDEB", "RE_CTCRE", "DS_CTDEB", "DS_CTCRE", "PL_CTA", "PL_CTA", "CT_CTCTB"}));
    for (const char* tipo : {"O", ""}) {
        const ColunasConta o = ColunasContaDoTipo(tipo);
        EXPECT_EQ(QStringList({o.debitoReceita, o.creditoReceita, o.debitoDespesa, o.creditoDespesa,
                               o.cliente, o.fornecedor, o.banco}),
                  QStringList({"RE_CONTACOMPLETA", "RE_CONTACOMPLETACRED", "DS_CONTACOMPLETA",
                               "DS_CONTACOMPLETACRED", "CL_CONTACOMPLETA", "FO_CONTACOMPLETA",
                               "CT_CONTACOMPLETA"}));
    }
    EXPECT_EQ(LinhaSemMovimento("01/03/2025", "31/03/2025"),
              QString::fromUtf8("Sem movimento período de 01/03/2025 a 31/03/2025."));
}

class IntegrationSelectionsTest : public test::DatabaseTest {
protected:
    // Runs a selection as the program would, with its parameters bound by name, and returns one
    // column as text in the order of the rows, so that a test can check both the choice and the
    // order of the titles.
    QStringList rodar(const SelecaoFonte& s, const char* coluna)
    {
        const QVariantMap p = s.parametros;
        QSqlQuery q =
            db::executeStatement(db::connection(), s.sql, [p](const QString& n) -> std::optional<QVariant> {
                // A name the selection did not supply gives no value at all, which keeps it apart
                // from a parameter that is present but null.
                if (!p.contains(n))
                    return std::nullopt;
                return p.value(n);
            });
        QStringList out;
        while (q.next())
            out << q.value(coluna).toString();
        return out;
    }
};

TEST_F(IntegrationSelectionsTest, SettledTitlesOfThePeriodAndCompaniesInTheModesOrder)
{
    // Titles refer to an account by CT_REGISTRO, not by CT_CODIGO: codes repeat between companies,
    // as 1 does here for 0001 and 0002. Account 3 is the one not released for accounting.
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (1, '0001', "
         "1, 'S')");
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (2, '0002', "
         "1, 'S')");
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (3, '0001', "
         "2, 'N')");
    // key, company, account, settlement date (none: open, due then), cheque
    // or notice; each written as a payable and a receivable by the writers.
    struct Linha {
        int registro;
        const char* empresa;
        int conta;
        bool baixado;
        QDate data;
        const char* documento;
    };
    // Three titles should come back: 10, 11 and 12. Title 13 is open, 14 is on the account marked
    // N, 15 was settled one day after the period and 16 belongs to a company that is not selected.
    const QList<Linha> titulos = {
        {10, "0001", 1, true, QDate(2025, 3, 20), "B"}, {11, "0001", 1, true, QDate(2025, 3, 5), "C"},
        {12, "0002", 2, true, QDate(2025, 3, 10), "A"}, {13, "0001", 1, false, QDate(2025, 3, 10), "A"},
        {14, "0001", 3, true, QDate(2025, 3, 10), "A"}, {15, "0001", 1, true, QDate(2025, 4, 1), "A"},
        {16, "0003", 1, true, QDate(2025, 3, 11), "A"},
    };
    for (const Linha& l : titulos)
        for (const bool pagar : {true, false}) {
            fixture::TituloGravado t;
            t.registro = l.registro;
            t.empresa = l.empresa;
            t.conta = l.conta;
            t.documento = l.documento;
            t.emissao = l.data;
            // An open title is left without a settlement date; its date goes in as the issue date
            // alone.
            if (l.baixado)
                t.baixa = l.data;
            fixture::GravarTitulo(pagar, t);
        }
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    // A company typed twice is read once.
    const QStringList empresas = {"0001", "0002", "0001"};
    // Four parameters are the two dates and two companies: the repeated 0001 adds none.
    EXPECT_EQ(SelecaoBaixasPagar(empresas, ini, fim, false).parametros.size(), 4);
    // With false the order follows the document, A, B, C, which gives 12, 10, 11. With true it
    // follows the settlement date, 5, 10 and 20 March, which gives 11, 12, 10.
    EXPECT_EQ(rodar(SelecaoBaixasPagar(empresas, ini, fim, false), "TI_REGISTRO"),
              QStringList({"12", "10", "11"}));
    EXPECT_EQ(rodar(SelecaoBaixasPagar(empresas, ini, fim, true), "TI_REGISTRO"),
              QStringList({"11", "12", "10"}));
    EXPECT_EQ(rodar(SelecaoBaixasReceber(empresas, ini, fim, false), "TI_REGISTRO"),
              QStringList({"12", "10", "11"}));
    EXPECT_EQ(rodar(SelecaoBaixasReceber({"0002"}, ini, fim, true), "TI_REGISTRO"), QStringList({"12"}));
    // A company code is a value, never text of the statement.
    EXPECT_TRUE(rodar(SelecaoBaixasPagar({"0001' or '1'='1"}, ini, fim, false), "TI_REGISTRO").isEmpty());
    EXPECT_FALSE(SelecaoBaixasPagar({"0001"}, ini, fim, false).sql.contains("0001"));
    // With the run's type the other type's full accounts are left out, the
    // reduced ones kept; the same titles either way.
    for (const QString& tipo : {QStringLiteral("C"), QStringLiteral("O")}) {
        const ColunasConta contas = ColunasContaDoTipo(tipo);
        for (const bool pagar : {true, false}) {
            const SelecaoFonte s = pagar ? SelecaoBaixasPagar(empresas, ini, fim, false, true, &contas)
                                         : SelecaoBaixasReceber(empresas, ini, fim, false, true, &contas);
            // The column list is the first line of the statement. Searching just that line keeps a
            // column named in a later clause from counting as selected.
            const QString colunas = s.sql.section('\n', 0, 0);
            // The party's table has the alias fo in both directions, for clients as well as
            // suppliers.
            const QString completa = pagar ? "fo.FO_CONTACOMPLETA" : "fo.CL_CONTACOMPLETA";
            EXPECT_EQ(colunas.contains(completa), tipo == "O") << colunas.toStdString();
            EXPECT_EQ(colunas.contains("ct.CT_CONTACOMPLETA"), tipo == "O") << colunas.toStdString();
            EXPECT_TRUE(colunas.contains("fo.PL_CTA") && colunas.contains("ct.CT_CTCTB"))
                << colunas.toStdString();
            EXPECT_EQ(rodar(s, "TI_REGISTRO"), QStringList({"12", "10", "11"}));
        }
    }
}

// A company may use another's register of suppliers or clients: its titles
// take that register's party. The selections given the run's registers bind
// each company's; without them, or with a company the registers lack, the
// register is looked up by the row. Both give every title the same party.
TEST_F(IntegrationSelectionsTest, ATitleTakesThePartyOfTheRegisterItsCompanyUsesBoundOrLookedUp)
{
    // 0002 uses 0001's suppliers and its own clients (blank); 0003 is no
    // company of EMPRESAS and keeps its own.
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_FORNECEDORCOD, EM_CLIENTECOD) values ('0001', 'A', "
         "'', null)");
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_FORNECEDORCOD, EM_CLIENTECOD) values ('0002', 'B', "
         "'0001', "
         "' ')");
    // A party's code is its key; each belongs to one company's register.
    for (const int i : {1, 2, 3}) {
        // Company 0001 gets party 7, 0002 gets party 8 and 0003 gets party 9, both as supplier and
        // as client. The accounts F7 and C7 then tell from which table a party was read.
        const QString e = QStringLiteral("000%1").arg(i), codigo = QString::number(6 + i);
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (" +
             QString::number(i) + ", '" + e + "', 1, 'S')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, PL_CTA) values (" + codigo + ", '" + e + "', 'F" +
             codigo + "')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, PL_CTA) values (" + codigo + ", '" + e + "', 'C" +
             codigo + "')");
    }
    // Each map leads from a company to the company whose register it uses. A blank code in
    // EMPRESAS means its own register, so 0002 leads to itself for clients; 0003 has no row there
    // and gets no entry.
    const RegistrosDasPartes registros = LerRegistrosDasPartes();
    EXPECT_EQ(registros.fornecedores.value("0002"), "0001");
    EXPECT_EQ(registros.clientes.value("0002"), "0002");
    EXPECT_FALSE(registros.fornecedores.contains("0003"));
    // key, company, party
    for (const auto& [registro, empresa, parte] : {std::tuple{11, "0001", 7}, std::tuple{12, "0002", 7},
                                                   std::tuple{22, "0002", 8}, std::tuple{13, "0003", 9}})
        for (const bool pagar : {true, false}) {
            fixture::TituloGravado t;
            t.registro = registro;
            t.empresa = QString::fromLatin1(empresa);
            t.parte = parte;
            // The last digit of the company is also the CT_REGISTRO of its account, so 0002 uses
            // account 2.
            t.conta = QString::fromLatin1(empresa).right(1).toInt();
            t.documento = "A";
            // The key doubles as the day of March, which keeps the titles inside the period. Issue
            // and settlement fall on the same day so that the provision and the settlement
            // selections find the same titles.
            t.emissao = t.baixa = QDate(2025, 3, registro);
            fixture::GravarTitulo(pagar, t);
        }
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    // Each title's party account, by its key.
    const auto partes = [this](const SelecaoFonte& s) {
        QStringList out;
        // The selection runs twice, once for each column, and the two lists are paired by
        // position, so both runs must return the rows in the same order. Sorting afterwards frees
        // the comparison from that order.
        const QStringList titulos = rodar(s, "TI_REGISTRO"), contas = rodar(s, "PL_CTA");
        for (qsizetype i = 0; i < titulos.size(); ++i)
            out << titulos[i] + "=" + contas.value(i);
        out.sort();
        return out;
    };
    const QStringList doisPrimeiras = {"0001", "0002"}, todas = {"0001", "0002", "0003"};
    // 0002's payables take 0001's suppliers (its own supplier 8 is none of
    // them); its receivables its own clients.
    const QStringList fornecedores = {"11=F7", "12=F7", "22="}, clientes = {"11=C7", "12=", "22=C8"};
    // Title 12 of company 0002 has party 7. As a payable it is looked for among 0001's suppliers
    // and gives F7; as a receivable among 0002's own clients, where there is no 7, and the account
    // is blank. Title 22 with party 8 is the reverse. A title whose party is not found stays in
    // the result with a blank account instead of dropping out.
    for (const bool pagar : {true, false}) {
        SCOPED_TRACE(pagar ? "payables" : "receivables");
        const QStringList esperadas = pagar ? fornecedores : clientes;
        for (const bool provisao : {false, true}) {
            // Gives the four selections one shape, so that the same expectations run over
            // settlements and provisions, with the registers or with a null pointer in their
            // place.
            const auto selecao = [&](const QStringList& empresas, const RegistrosDasPartes* r) {
                if (provisao)
                    return pagar ? SelecaoProvisaoPagar(empresas, ini, fim, false, true, nullptr, r)
                                 : SelecaoProvisaoReceber(empresas, ini, fim, false, true, nullptr, r);
                return pagar ? SelecaoBaixasPagar(empresas, ini, fim, false, true, nullptr, r)
                             : SelecaoBaixasReceber(empresas, ini, fim, false, true, nullptr, r);
            };
            // Both companies are in the registers, so their parties are bound and the statement
            // has no need to read EMPRESAS.
            const SelecaoFonte ligada = selecao(doisPrimeiras, &registros);
            EXPECT_FALSE(ligada.sql.contains("EMPRESAS")) << ligada.sql.toStdString();
            EXPECT_EQ(partes(ligada), esperadas);
            EXPECT_EQ(partes(selecao(doisPrimeiras, nullptr)), esperadas);
            // 0003 is not among the registers: looked up by the row.
            const SelecaoFonte procurada = selecao(todas, &registros);
            EXPECT_TRUE(procurada.sql.contains("EMPRESAS"));
            // Title 13 finds party 9 in 0003's own register. The list is sorted again because 13
            // belongs before 22.
            QStringList comTerceira = esperadas;
            comTerceira << (pagar ? "13=F9" : "13=C9");
            comTerceira.sort();
            EXPECT_EQ(partes(procurada), comTerceira);
            // Only a company of its own register: the plain equality.
            EXPECT_FALSE(selecao({"0001"}, &registros).sql.contains("case")) << pagar;
            // Company 0001 has one title, 11, which is the first of the expected list.
            EXPECT_EQ(partes(selecao({"0001"}, &registros)), esperadas.mid(0, 1));
        }
    }
}

TEST_F(IntegrationSelectionsTest, ATitleRowHoldsOnlyWhatItsReadersTakeAndAColumnLeftOutIsRefusedByName)
{
    exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_LIBERACONTABILIDADE) values (1, '0001', "
         "1, 'S')");
    for (const bool pagar : {true, false}) {
        fixture::TituloGravado t;
        t.registro = 10;
        t.empresa = "0001";
        t.conta = 1;
        t.documento = "A";
        // Both dates are set because the settlement and the provision selections below must each
        // find this one title.
        t.emissao = t.baixa = QDate(2025, 3, 20);
        fixture::GravarTitulo(pagar, t);
    }
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    // The third element is a column of the party that the statement does not select: the name of
    // the supplier or of the client.
    for (const auto& [nome, s, parte] :
         {std::tuple{"payables", SelecaoBaixasPagar({"0001"}, ini, fim, false), "FO_RAZAO"},
          std::tuple{"receivables", SelecaoBaixasReceber({"0001"}, ini, fim, false), "CL_RAZAO"},
          std::tuple{"payable provisions", SelecaoProvisaoPagar({"0001"}, ini, fim, false), "FO_RAZAO"},
          std::tuple{"receivable provisions", SelecaoProvisaoReceber({"0001"}, ini, fim, false),
                     "CL_RAZAO"}}) {
        SCOPED_TRACE(nome);
        const QList<QSqlRecord> linhas = LinhasConsulta(s.sql, s.parametros);
        ASSERT_EQ(linhas.size(), 1);
        const QSqlRecord& r = linhas.first();
        EXPECT_LT(r.count(), 30) << "the party's and the account's other columns stay in the database";
        // TextoExigido throws when the record lacks the column, while TextoColuna returns blank. A
        // reader that needs a column should use the first, or a column dropped from the SQL would
        // pass for an empty field.
        EXPECT_EQ(TextoExigido(r, "TI_REGISTRO"), "10");
        EXPECT_EQ(TextoExigido(r, "CT_LIBERACONTABILIDADE"), "S");
        // A plain record would read the missing column as blank.
        EXPECT_TRUE(TextoColuna(r, parte).isEmpty());
        try {
            (void)TextoExigido(r, parte);
            ADD_FAILURE() << "a column left out of the statement was read";
        } catch (const std::logic_error& e) {
            // The exception must name the column, so that the reader left without it can be found.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(parte)) << e.what();
        }
    }
}

// A column's place is remembered from the rows of one statement: rows of
// another statement of as many columns, with the columns elsewhere, and a
// row that gained a column, read in turn, each give their own value.
TEST_F(IntegrationSelectionsTest, RowsOfStatementsWithTheirColumnsElsewhereReadEachTheirOwn)
{
    // The first statement has A before B and gives the rows 1, 2 and 5, 6; the second has B before
    // A and gives 3, 4. With two columns in each, the column count cannot tell the statements
    // apart.
    const QList<QSqlRecord> primeiras =
        LinhasConsulta("select 1 as A, 2 as B from rdb$database union all select 5, 6 from rdb$database", {});
    const QList<QSqlRecord> segundas = LinhasConsulta("select 3 as B, 4 as A from rdb$database", {});
    ASSERT_EQ(primeiras.size(), 2);
    ASSERT_EQ(segundas.size(), 1);
    QSqlRecord maior = segundas.first();
    // Putting C in front moves A from position 1 to 2 in a copy of the second statement's row, so
    // a place remembered from the original row would give B's value, 3, instead of 4.
    maior.insert(0, QSqlField("C", QMetaType(QMetaType::Int)));
    maior.setValue(0, 7);
    // The second round repeats the readings once places have been remembered from all of these
    // rows, when a stale one would show.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        EXPECT_EQ(TextoExigido(primeiras[0], "A"), "1");
        EXPECT_EQ(TextoExigido(segundas[0], "A"), "4");
        EXPECT_EQ(TextoExigido(primeiras[1], "A"), "5");
        EXPECT_EQ(TextoExigido(maior, "A"), "4");
        EXPECT_EQ(TextoExigido(maior, "C"), "7");
        EXPECT_EQ(ValorColuna(segundas[0], "B"), Decimal(3));
        EXPECT_EQ(ValorColuna(primeiras[1], "B"), Decimal(6));
        // The driver's own search ignores case; so does the remembered one.
        EXPECT_EQ(TextoColuna(segundas[0], "a"), "4");
        EXPECT_EQ(TextoColuna(primeiras[0], "a"), "1");
        // C was just found at position 0 of the larger row. In a row without C that place must not
        // be used, or it would return A's value, 1.
        EXPECT_TRUE(TextoColuna(primeiras[0], "C").isEmpty());
        EXPECT_THROW((void)TextoExigido(primeiras[0], "C"), std::logic_error);
    }
}

TEST(IntegrationRun, TheTextFileIsWindows1252WithCrLfAndAFailedSaveKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QString arquivo = QDir(dir.path()).filePath("Integracao.Txt");
    // The first line has an empty field and an accent: the empty field must survive between its
    // semicolons, and the accented letter must take one byte.
    ASSERT_TRUE(
        GravarArquivoIntegracao(arquivo, {QString::fromUtf8("05;00010;;1,00;Débito"), "06;a;b;2,00;x"}));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is broken after \xE9 because the b that follows is a hexadecimal digit and would
    // be read as part of the escape. The last line ends in CR LF too.
    EXPECT_EQ(f.readAll(), QByteArray("05;00010;;1,00;D\xE9"
                                      "bito\r\n06;a;b;2,00;x\r\n"));
    // The same QFile is opened again further down, which needs it closed first.
    f.close();

    // A folder that cannot be written: the earlier file stays.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    QString erro;
    // The result is kept and checked later, so that the folder is writable again before a failed
    // check can end the test; otherwise the temporary folder could not be removed.
    const bool gravou = GravarArquivoIntegracao(arquivo, {"outro"}, &erro);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    if (::geteuid() != 0) {  // the superuser writes anywhere
        EXPECT_FALSE(gravou);
        EXPECT_FALSE(erro.isEmpty());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("05;00010"));
    }
    // A missing folder is not created: the save fails. This holds for the superuser too, so it
    // stands outside the condition.
    EXPECT_FALSE(GravarArquivoIntegracao(QDir(dir.path()).filePath("nao/existe/x.txt"), {"x"}, &erro));
}

}  // namespace
}  // namespace kv::accounting
