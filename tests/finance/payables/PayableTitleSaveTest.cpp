/*
 * Exercises the save and the delete of a payable title against a real SQL database, from the
 * checks before a save to the rows left behind. A test fills one entry and a set of form fields,
 * runs the checks or builds the instalment plan, saves, and then reads the tables back as text to
 * compare them. The entry, the fields and the recorded questions are shared fixture state, so a
 * test that loops over cases has to reset them itself. Failures are provoked with database
 * triggers that raise an exception, which shows whether a half-done save or delete is undone both
 * in the tables and in the entry.
 */
#include "PayableTitleFixture.h"
#include "finance/payables/PayableTitleDelete.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleSave.h"
#include "ui/TKvQuery.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace kv::finance::payables {
namespace {

using receivables::Parcela;

// Decodes the literal as UTF-8, so that accented message texts compare equal. Latin-1, which the
// SQL helpers below use for their plain text, would turn each accented letter into two characters.
QString u(const char* t)
{
    return QString::fromUtf8(t);
}

class PayableTitleSaveTest : public test::PayableTitleFixture {
protected:
    // The base class goes first, since the inserts and the entry need what it prepares. Supplier 1
    // is not inserted here although the tests rely on it; only supplier 2 is added, for the
    // duplicate search.
    void SetUp() override
    {
        PayableTitleFixture::SetUp();
        // The '/' stored here is the separator expected later in document numbers such as
        // 000001234/A.
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_DESDESPESA, CO_SLDDESPESA, CO_CARACTER_SUFIXO, "
             "CO_COMPL_CAMPO_DOCUMENTO, CO_VALCODBARRA, CO_DEFAULT_TIPO_SUFIXO) VALUES (1, '0001', 13, 11, '/', "
             "'S', 'S', '1')");
        // Account 5 belongs to the working company 0001 and account 6 to company 0002. The pair
        // lets one check accept an account and another question it.
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (5, '0001', 5)");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (6, '0002', 6)");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', '00002', "
             "'GRAFICA SUL')");
        entrada = std::make_unique<PayableTitleEntry>();
        // The company is set both on the entry and in the form fields, because the checks receive
        // the two separately.
        entrada->empresa = QStringLiteral("0001");
        campos.empresa = QStringLiteral("0001");
        campos.fornecedor = QStringLiteral("00001");
        campos.parcela = QStringLiteral("001/001");
    }
    void TearDown() override
    {
        // The entry is destroyed before the base class cleans up, so that its datasets do not
        // outlive what they were opened on.
        entrada.reset();
        PayableTitleFixture::TearDown();
    }
    // Starts a new title that passes the checks as it stands, so a test needs to spoil just the
    // one thing it is about. The due date is 30 days after emission: 10/03/2026 gives 09/04/2026,
    // a date several tests expect. A null valor adds no line, for tests that want to enter their
    // own.
    void novoTitulo(const char* valor = "100", const QDate& emissao = QDate(2026, 3, 10))
    {
        entrada->incluir();
        entrada->QuPagarTit->setValue(QStringLiteral("CFCODIGO"), 1);
        entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), emissao);
        entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), emissao.addDays(30));
        entrada->QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("1234"));
        if (valor)
            linha("001002", valor);
    }
    // Adds one expense line in the order the entry works: open the line, set the expense, set the
    // value, store it. An empty string from definirDespesa means the code was accepted. A failing
    // ASSERT leaves only this helper, so the calling test goes on with the failure recorded.
    void linha(const char* codigo, const char* valor)
    {
        ASSERT_TRUE(entrada->novaLinha());
        ASSERT_EQ(entrada->definirDespesa(QString::fromLatin1(codigo)), "");
        entrada->definirValor(d(valor));
        ASSERT_TRUE(entrada->gravarLinha());
    }
    void set(const char* campo, const QVariant& v) { entrada->QuPagarTit->setValue(QString::fromLatin1(campo), v); }
    // Runs the checks and answers each question they ask with the same resposta, keeping the
    // question texts in perguntas. The list is emptied first, so it describes the latest call
    // alone. An empty result means the title may be saved.
    std::optional<SaveRefusal> verificar(bool resposta = false)
    {
        perguntas.clear();
        return PayableTitleSave::verificar(*entrada, campos, [&](const QString& t) {
            perguntas << t;
            return resposta;
        });
    }
    // Returns the first column of the first row as a number, which serves for counts and also for
    // reading a single key. The result is -1 when no row comes back or the statement fails, so a
    // broken query cannot pass for a count of 0.
    int contar(const char* sql)
    {
        QSqlQuery q(db());
        q.exec(QString::fromLatin1(sql));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // One column per title, "column=value" joined, in key order.
    QStringList linhasDe(const char* sql)
    {
        // Gives one string per row, with the bare column values joined by '|'. Rows keep the order
        // the query returns, so a test that expects several rows needs its own "order by".
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        QStringList l;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i) {
                QVariant v = q.value(i);
                // NULL becomes "-" while an empty text stays empty, so the two can be told apart:
                // in "90|N|-|0||N" the date is NULL and the cheque is blank. Trimming drops the
                // padding of fixed-width columns.
                QString s = q.isNull(i) ? QStringLiteral("-") : v.toString().trimmed();
                // Dates are written as yyyy-MM-dd, and a date with time loses its time, so
                // expectations depend neither on the locale nor on the column being DATE or
                // TIMESTAMP.
                if (!q.isNull(i) && (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime))
                    s = v.toDate().toString(Qt::ISODate);
                c << s;
            }
            l << c.join(QLatin1Char('|'));
        }
        return l;
    }
    // A stored payable title of supplier 1, open unless a settlement date is given.
    void tituloGravado(int registro, const char* valor, const char* baixa = nullptr, int usuario = 0)
    {
        // The document number is derived from the key, so title 71 gets D71. The settled amount
        // stays 0 even when a settlement date is given; tests that care about it update the row
        // afterwards. The due date is 01/04/2026, which the duplicate search and the closed-month
        // test build on.
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_VLRTITULO, TI_VLRTOTAL, TI_VLRDESCONTO, TI_VLRJUROS, TI_VLRMULTA, TI_VLRBAIXADO, "
               "TI_BAIXADO, TI_DTABAIXA, TI_PARCELA, TI_PARCELATOTAL, FLG_UTILIZACAO, US_REGISTRO_LANCAMENTO, "
               "CT_REGISTRO) VALUES (?, '0001', 1, ?, '2026-03-01', '2026-04-01', CAST(? AS NUMERIC(18,4)), "
               "CAST(? AS NUMERIC(18,4)), 0, 0, 0, 0, ?, ?, 1, 1, 'N', ?, 5)",
               {registro, QStringLiteral("D%1").arg(registro), valor, valor,
                baixa ? QStringLiteral("S") : QStringLiteral("N"), baixa ? QVariant(QString::fromLatin1(baixa)) : QVariant(),
                usuario});
        // The single item carries the whole value of the title, so the items and the header agree
        // from the start.
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, "
               "IT_VLRTOTAL) VALUES (?, 1, 11, '001002', 'MATERIAL DE ESCRITORIO', CAST(? AS NUMERIC(18,4)))",
               {registro, valor});
    }
    // A stored open title of 100 put into edit, settled on 01/04/2026 for `pago`.
    void editarComBaixa(int registro, const char* pago)
    {
        // The stored title is worth 100, so a pago below that makes the settlement partial. An
        // ASSERT that fails here ends the helper before the settlement is filled in.
        tituloGravado(registro, "100");
        entrada->localizar(registro);
        ASSERT_EQ(entrada->editar(true), "");
        set("TI_DTABAIXA", QDate(2026, 4, 1));
        set("TI_VLRBAIXADO", QVariant::fromValue(d(pago)));
        // The settlement date exists twice, as a dataset column and as the text of the form field.
        // Both are set to the same day here, as in the other tests that settle by hand.
        campos.dataBaixa = QStringLiteral("01/04/2026");
    }
    // A title the generation would fail on: the database refuses it.
    void recusarTitulos(const char* condicao)
    {
        // The exception has to exist before the trigger that names it. The condition is pasted
        // into the trigger body, so it is written in terms of the new row, for example
        // NEW.TI_PARCELA = 3, and lets the other inserts through.
        exec("CREATE EXCEPTION E_TESTE_RECUSA 'recusado pelo teste'");
        exec(QStringLiteral("CREATE TRIGGER T_TESTE_RECUSA FOR FORTITULOS BEFORE INSERT AS BEGIN IF (%1) THEN "
                            "EXCEPTION E_TESTE_RECUSA; END")
                 .arg(QString::fromLatin1(condicao))
                 .toUtf8()
                 .constData());
    }

    // Created in SetUp and released in TearDown, so each test starts with its own entry.
    std::unique_ptr<PayableTitleEntry> entrada;
    SaveFields campos;
    // Questions asked during the latest call of verificar, in the order they came.
    QStringList perguntas;
};

// ---------------------------------------------------------------- checks

TEST_F(PayableTitleSaveTest, EachCheckStopsTheSaveWithItsTextAndFocusAndWritesNothing)
{
    // Three types, each for its own check: 0007 limits the value to a range, 0008 has the payment
    // kind that demands the supplier's account, and 0009 settles automatically.
    tipo(7, "0001", "0007");
    exec("UPDATE TIPOS SET TP_VLRINCIAL = 100, TP_VLRFINAL = 200 WHERE TP_REGISTRO = 7");
    tipo(8, "0001", "0008");
    exec("UPDATE TIPOS SET TP_PAGAMENTO = '2' WHERE TP_REGISTRO = 8");
    tipo(9, "0001", "0009");
    exec("UPDATE TIPOS SET TP_BAIXA_AUTOMATICA = 'S' WHERE TP_REGISTRO = 9");
    // January open, February closed: earlier months count as closed too.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) VALUES (1, 1, 2026, 'N')");
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) VALUES (2, 2, 2026, 'S')");
    // The two texts differ by one accent and belong to different checks, so they cannot be merged
    // into one constant.
    const QString fechado = u("Não é possível efetuar esta operação, mês já está fechado.");
    const QString fechadoAntes = u("Não é possível efetuar está operação, mês já está fechado.");
    // 48 characters: value in 5-11 and 13-16 is 0000123 + 4500 -> 12345.00.
    const QString barra48 = QStringLiteral("1234") + QStringLiteral("0000123") + QStringLiteral("9") +
                            QStringLiteral("4500") + QString(32, QLatin1Char('0'));
    // One way of spoiling a good title, with the message and the focused field expected. The field
    // pergunta says whether a question must have been asked on the way to the refusal.
    struct Caso {
        const char* nome;
        std::function<void(PayableTitleSaveTest&)> preparar;
        QString texto, foco;
        bool pergunta = false;
    };
    // Order matters in this table: "emission too old" deletes the month closings, because the
    // closed-month check would otherwise stop the year 2001 first, and the cases after it run
    // without closings. An empty text stands for a refusal without a message, as for an unknown
    // type or a question answered with No.
    const std::vector<Caso> casos{
        {"unknown type", [this](PayableTitleSaveTest&) { campos.tipo = "0099"; }, "", "EdTp_Codigo"},
        {"no supplier and no account", [this](PayableTitleSaveTest&) { campos.fornecedor.clear(); },
         u("É necessário informar o Fornecedor."), "MaFo_Reduzido"},
        {"automatic settlement without account", [this](PayableTitleSaveTest&) { campos.tipo = "0009"; },
         u("É necessário informar a conta."), "MaCt_Codigo"},
        {"automatic settlement, account of another company, No",
         [this](PayableTitleSaveTest&) {
             // Account 6 exists but belongs to company 0002, so the check asks instead of refusing
             // outright. The No given by the loop then stops the save with the focus on the
             // account.
             campos.tipo = "0009";
             set("CT_REGISTRO", 6);
         },
         "", "MaCt_Codigo", true},
        {"due month closed", [this](PayableTitleSaveTest&) { set("TI_DTAVENCIMENTO", QDate(2026, 2, 20)); set("TI_DTAEMISSAO", QDate(2026, 2, 10)); },
         fechado, "DBEdTI_DTAVENCIMENTO"},
        {"emission before the earliest closing", [this](PayableTitleSaveTest&) { set("TI_DTAEMISSAO", QDate(2025, 12, 10)); },
         fechadoAntes, "DBEdTI_DTAEMISSAO"},
        {"no line", [this](PayableTitleSaveTest&) { entrada->QuForTitItens->setRecNo(1); entrada->excluirLinha(); },
         u("É necessário especificar pelo menos 1 item."), "DBGrid2"},
        {"lines adding up to nothing", [this](PayableTitleSaveTest&) { linha("001002", "-100"); },
         u("O valor do título deve ser maior que zero."), "DBGrid2"},
        {"lines adding up to less than nothing", [this](PayableTitleSaveTest&) { linha("001002", "-150"); },
         u("O valor do título deve ser maior que zero."), "DBGrid2"},
        {"company blank", [this](PayableTitleSaveTest&) { campos.empresa.clear(); }, u("Empresa inválida."), "Edt_Empresa"},
        {"supplier code blank, account given",
         [this](PayableTitleSaveTest&) {
             // With an account given, the earlier check that wants a supplier or an account is
             // satisfied, so this title gets as far as the later check that insists on the
             // supplier.
             campos.fornecedor.clear();
             set("CT_REGISTRO", 5);
         },
         u("Favor Preencher o Campo Fornecedor."), "MaFo_Reduzido"},
        {"due before emission", [this](PayableTitleSaveTest&) { set("TI_DTAVENCIMENTO", QDate(2026, 3, 9)); },
         u("Data de Vencimento Incompatível com a data de Emissão."), "DBEdTI_DTAVENCIMENTO"},
        {"emission after the settlement",
         [this](PayableTitleSaveTest&) {
             // The title is emitted on 10/03/2026, five days after this settlement.
             campos.dataBaixa = "05/03/2026";
             set("TI_DTABAIXA", QDate(2026, 3, 5));
         },
         u("Data de emissão esta maior que a data da baixa."), "DBEdTI_DTABAIXA"},
        {"emission too old", [this](PayableTitleSaveTest&) { exec("DELETE FROM FECHAMENTO_MENSAL"); set("TI_DTAEMISSAO", QDate(2001, 3, 10)); },
         u("Data de Emissão Inválida."), "DBEdTI_DTAEMISSAO"},
        {"bar code value differs, No", [this, barra48](PayableTitleSaveTest&) { set("TI_CODBARRA", barra48); }, "", "dbedBarra", true},
        {"bar code with letters in its value",
         [this](PayableTitleSaveTest&) { set("TI_CODBARRA", QStringLiteral("1234000A123945") + QString(34, QLatin1Char('0'))); },
         u("O valor do código de barras contém caracteres que não são números."), "dbedBarra"},
        {"type range refuses its lower bound", [this](PayableTitleSaveTest&) { campos.tipo = "0007"; },
         u("O Valor do titulo é maior que a faixa permitida do Tipo!!!"), ""},
        {"type range refuses its upper bound",
         [this](PayableTitleSaveTest&) {
             // The range of type 0007 is 100 to 200 and its bounds are outside it. The title's own
             // 100 is refused in the case above, and 100 + 100 = 200 is refused here, while the
             // next test passes with 150.
             campos.tipo = "0007";
             linha("001002", "100");
         },
         u("O Valor do titulo é maior que a faixa permitida do Tipo!!!"), ""},
        {"DOC without the supplier's account", [this](PayableTitleSaveTest&) { campos.tipo = "0008"; },
         u("A Conta do Cedente deve ser informada!!!"), "edtCotaCedente"},
    };
    // Each round rebuilds the fields and the title before spoiling them, since the previous case
    // may have changed either. The types, and the closings until they are deleted, stay in the
    // database across rounds.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        campos = SaveFields{};
        campos.empresa = QStringLiteral("0001");
        campos.fornecedor = QStringLiteral("00001");
        campos.parcela = QStringLiteral("001/001");
        novoTitulo("100");
        c.preparar(*this);
        const auto r = verificar(false);
        // Stops the whole test if a case is let through, because the lines below read the refusal.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->foco, c.foco);
        EXPECT_EQ(!perguntas.isEmpty(), c.pergunta) << perguntas.join(" / ").toStdString();
        // The checks run before anything is stored, so a refusal has to leave both tables empty.
        EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
        EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);
        // Drops the unsaved title, so that the next round can start a new one.
        entrada->cancelar();
    }
}

TEST_F(PayableTitleSaveTest, TheBarCodeValueAndTheTypeRangeAcceptWhatIsRight)
{
    // The length decides where the value sits. In this 48-character code it is split around the
    // twelfth character: 0000123 and 4500 join to 00001234500, read with two decimals as 12345.00.
    EXPECT_EQ(*PayableTitleSave::valorCodigoBarras(QStringLiteral("1234000012394500") + QString(32, QLatin1Char('0'))),
              d("12345.00"));
    // In this code of 47 characters the value is the last ten digits: 0000015000 gives 150.00.
    EXPECT_EQ(*PayableTitleSave::valorCodigoBarras(QString(37, QLatin1Char('1')) + QStringLiteral("0000015000")),
              d("150.00"));
    // A letter among the value digits gives no value at all instead of a partial number.
    EXPECT_FALSE(PayableTitleSave::valorCodigoBarras(QString(37, QLatin1Char('1')) + QStringLiteral("00000150X0")));
    tipo(7, "0001", "0007");
    exec("UPDATE TIPOS SET TP_VLRINCIAL = 100, TP_VLRFINAL = 200 WHERE TP_REGISTRO = 7");
    // 150 lies strictly inside the 100 to 200 of the type, so the range check stays quiet and the
    // bar code is the one thing that varies.
    novoTitulo("150");
    campos.tipo = QStringLiteral("0007");
    // Bar code of the title's own value passes; Yes lets a different one through.
    set("TI_CODBARRA", QString(37, QLatin1Char('1')) + QStringLiteral("0000015000"));
    EXPECT_FALSE(verificar().has_value());
    EXPECT_TRUE(perguntas.isEmpty());
    set("TI_CODBARRA", QString(37, QLatin1Char('1')) + QStringLiteral("0000099900"));
    // The code now says 999.00 against a title of 150.00. The question is still asked once, and
    // the Yes is what lets the save go on.
    EXPECT_FALSE(verificar(true).has_value());
    EXPECT_EQ(perguntas.size(), 1);
}

TEST_F(PayableTitleSaveTest, AnAutomaticSettlementTypeSettlesOnTheDueDateAndASettledTitleSkipsIt)
{
    tipo(9, "0001", "0009");
    exec("UPDATE TIPOS SET TP_BAIXA_AUTOMATICA = 'S' WHERE TP_REGISTRO = 9");
    novoTitulo("100");
    campos.tipo = QStringLiteral("0009");
    set("CT_REGISTRO", 5);
    // This call does more than check: for a type with automatic settlement it also writes the
    // settlement into the entry. The title becomes settled on its due date, 09/04/2026, for its
    // full 100, as the next lines verify.
    ASSERT_FALSE(verificar().has_value());
    EXPECT_EQ(entrada->QuPagarTit->field("TI_BAIXADO").asString(), "S");
    EXPECT_EQ(entrada->QuPagarTit->value("TI_DTABAIXA").toDate(), QDate(2026, 4, 9));
    EXPECT_EQ(entrada->QuPagarTit->field("TI_VLRBAIXADO").asDecimal(), d("100"));
    // Saved: the one instalment is written settled on its due date.
    PayableTitleSave::prepararLinha(*entrada, campos, {});
    // The plan is built after the check, so it starts from a title that is already marked as
    // settled.
    auto p = PayableTitleSave::planoDaInclusao(*entrada, campos, true);
    ASSERT_FALSE(p.mostrarDialogo);
    PayableTitleSave::gravarInclusao(*entrada, campos, {p.plano, false, {}});
    EXPECT_EQ(linhasDe("select TI_BAIXADO, TI_DTABAIXA, TI_VLRBAIXADO, TI_VLRTITULO, CT_REGISTRO from FORTITULOS"),
              QStringList{"S|2026-04-09|100|100|5"});
    exec("DELETE FROM FORTITULOS");

    // A settled title being edited: no automatic settlement and its due
    // month, though closed, is not tested; its emission month still is.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) VALUES (1, 1, 2026, 'N')");
    // April is the month in which stored title 50 falls due, so an unsettled title with this date
    // would be stopped.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO) VALUES (2, 4, 2026, 'S')");
    tituloGravado(50, "80", "2026-04-01");
    // The settled amount of 70 differs from the title's 80 on purpose. If the automatic settlement
    // of type 9 ran again it would replace the 70, and the comparison below would show it.
    exec("UPDATE FORTITULOS SET TI_VLRBAIXADO = 70, TP_REGISTRO = 9 WHERE TI_REGISTRO = 50");
    entrada->localizar(50);
    ASSERT_EQ(entrada->editar(true), "");
    ASSERT_FALSE(verificar().has_value());
    EXPECT_EQ(entrada->QuPagarTit->field("TI_VLRBAIXADO").asDecimal(), d("70"));
    set("TI_DTAEMISSAO", QDate(2026, 4, 1));
    // With its emission moved into closed April, the same settled title is refused, which shows
    // that only the due month is exempt.
    const auto r = verificar();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->texto, u("Não é possível efetuar esta operação, mês já está fechado."));
}

// ---------------------------------------------------------------- duplicates and authorisation

TEST_F(PayableTitleSaveTest, TitlesOfTheSameDocumentAndDueDateAreFoundWhateverTheSupplier)
{
    tituloGravado(40, "10");
    tituloGravado(41, "20");
    // Title 41 moves to supplier 2 while both titles get the same document number, so a search
    // that also compared suppliers would miss it.
    exec("UPDATE FORTITULOS SET TI_DUPLICATA = 'NF9', CFCODIGO = 2 WHERE TI_REGISTRO = 41");
    exec("UPDATE FORTITULOS SET TI_DUPLICATA = 'NF9' WHERE TI_REGISTRO = 40");
    // The last argument is the title to leave out, so that a title being edited does not report
    // itself. With 0 nothing is left out and both titles are found.
    auto l = PayableTitleSave::lancamentosExistentes("NF9", QDate(2026, 4, 1), 40);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].registro, 41);
    EXPECT_EQ(l[0].razao, "GRAFICA SUL");
    EXPECT_EQ(PayableTitleSave::lancamentosExistentes("NF9", QDate(2026, 4, 1), 0).size(), 2);
    EXPECT_TRUE(PayableTitleSave::lancamentosExistentes("NF9", QDate(2026, 4, 2), 0).isEmpty());
    EXPECT_EQ(PayableTitleSave::tituloDuplicados(1),
              u("Foi encontrado 1 lançamento com os mesmos dados abaixo relacionados:"));
    EXPECT_EQ(PayableTitleSave::tituloDuplicados(2),
              u("Foram encontrados 2 lançamentos com os mesmos dados abaixo relacionados:"));
}

TEST_F(PayableTitleSaveTest, AnotherUsersTitleAsksForConsentOnlyForRecordedChanges)
{
    // The title was entered by user 7, while the user asking below is number 3.
    tituloGravado(60, "100", nullptr, 7);
    entrada->localizar(60);
    ASSERT_EQ(entrada->editar(true), "");
    campos.observacao = QStringList{"A", "B", "C", "D"};
    // Snapshot of the recorded header values before any change. Consent is decided by comparing it
    // with a second snapshot taken later.
    const QStringList antes = PayableTitleSave::valoresDoCabecalho(*entrada, campos);
    const QStringList despesas{"001002"};
    const TitleUser eu{3, false, false, false};
    // Takes a fresh snapshot of the header at each call, so a change made between two calls counts
    // at once. The expense codes are passed separately and stay unchanged unless a test gives
    // others.
    auto pede = [&](const TitleUser& quem, const QStringList& despesasAgora = {"001002"}) {
        return PayableTitleSave::precisaAutorizacao(antes, PayableTitleSave::valoresDoCabecalho(*entrada, campos),
                                                   despesas, despesasAgora, 7, quem);
    };
    // Cheque, bar code, supplier account, "Adiantamento": not recorded.
    set("TI_CHEQUE", "123");
    set("TI_CODBARRA", "999");
    campos.contaCedente = "4";
    campos.adiantamento = true;
    EXPECT_FALSE(pede(eu));
    // The fourth observation line is changed, so a comparison that stopped at an earlier line
    // would fail here.
    campos.observacao[3] = "E";
    EXPECT_TRUE(pede(eu));
    // Any one of the three flags is enough to spare this user the question, so each is tried
    // alone.
    EXPECT_FALSE(pede(TitleUser{3, true, false, false}));
    EXPECT_FALSE(pede(TitleUser{3, false, true, false}));
    EXPECT_FALSE(pede(TitleUser{3, false, false, true}));
    EXPECT_FALSE(pede(TitleUser{7, false, false, false}));  // his own title
    // The observation is put back first, so that the next answer depends on the title value alone.
    // The value is restored in the same way before the expense codes are varied.
    campos.observacao[3] = "D";
    set("TI_VLRTITULO", QVariant::fromValue(d("101")));
    EXPECT_TRUE(pede(eu));
    set("TI_VLRTITULO", QVariant::fromValue(d("100")));
    EXPECT_TRUE(pede(eu, {"001002", "003012"}));
}

// ---------------------------------------------------------------- instalments

TEST_F(PayableTitleSaveTest, TheInclusionPlanCarriesTheWholeDocument)
{
    novoTitulo("100");
    campos.parcela = QStringLiteral("002/005");
    // The instalment text reads "first/total", so 002/005 plans the numbers 2 to 5.
    auto p = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    ASSERT_FALSE(p.recusa);
    // The total covers the whole document and not just the part being entered: five instalments of
    // 100 make 500, although the plan holds only four.
    EXPECT_EQ(p.plano.ValorTotal, d("500"));
    EXPECT_TRUE(p.mostrarDialogo);
    ASSERT_EQ(p.plano.parcelas.size(), 4);  // numbers 2 to 5
    EXPECT_EQ(p.plano.parcelas.first().TI_PARCELA, 2);
    EXPECT_EQ(p.plano.parcelas.last().TI_PARCELA, 5);

    campos.parcela = QStringLiteral("001/001");
    EXPECT_FALSE(PayableTitleSave::planoDaInclusao(*entrada, campos, false).mostrarDialogo);
    // With an advance balance one instalment is shown, so that it can be used.
    exec("INSERT INTO CONTROLE_SALDOS (CS_REGISTRO, CECODEMP, DES_CNPJ, DES_TIPOCONTROLE, VLR_MOVIMENTO) VALUES (1, "
         "'0001', '12345678000190', 'F', -50)");
    // The balance row is tied to the supplier by its registration number, and its negative amount
    // is handed on unchanged as -50. That alone makes the dialog appear for a single instalment.
    const auto comSaldo = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    EXPECT_TRUE(comSaldo.mostrarDialogo);
    EXPECT_EQ(comSaldo.saldoAdiantamento, d("-50"));
    EXPECT_EQ(comSaldo.documentoFornecedor, "12345678000190");

    set("TI_DTAVENCIMENTO", QVariant());
    // Without a due date the plan has nothing to count from. It reports this through recusa and
    // does not throw, so a caller has to look there before using the plan.
    auto r = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    ASSERT_TRUE(r.recusa);
    EXPECT_EQ(r.recusa->texto, u("Data Inicial inválida."));
}

TEST_F(PayableTitleSaveTest, DocumentNumbersAndItemShares)
{
    using S = PayableTitleSave;
    // A numeric document is padded to nine digits, 1234 becoming 000001234, and then gets the
    // separator and the letter. Turning off either the second or the third flag drops the suffix.
    EXPECT_EQ(S::numeroDocumento("1234", true, true, true, "/", "A"), "000001234/A");
    EXPECT_EQ(S::numeroDocumento("1234", true, false, true, "/", "A"), "000001234");
    // A document that is not purely numeric is kept as typed, without padding or suffix, and a
    // blank one gives an empty text.
    EXPECT_EQ(S::numeroDocumento("NF-77", true, true, true, "/", "B"), "NF-77");
    EXPECT_EQ(S::numeroDocumento("  ", true, true, true, "/", "B"), "");
    // Numbers longer than nine digits keep their first nine, so 12345678901 ends as 123456789.
    EXPECT_EQ(S::numeroDocumento("12345678901", true, true, false, "/", "B"), "123456789");
    // Shares follow the proportion of the items and are not rounded: 60 x 33.33 / 100 = 19.998 and
    // 40 x 33.33 / 100 = 13.332, which still add up to 33.33.
    EXPECT_EQ(S::partesOrdinarias({d("60"), d("40")}, d("100"), d("33.33")),
              (QList<Decimal>{d("19.998"), d("13.332")}));
    EXPECT_EQ(S::partesOrdinarias({d("60"), d("40")}, d("100"), d("100.00")), (QList<Decimal>{d("60"), d("40")}));
    // This variant gives shares in whole cents: 19.998 becomes 20.00 and 13.332 becomes 13.33,
    // again adding up to 33.33.
    EXPECT_EQ(S::partesAjustadas({d("60"), d("40")}, d("100"), d("33.33")), (QList<Decimal>{d("20.00"), d("13.33")}));
}

TEST_F(PayableTitleSaveTest, ADocumentOfThreeInstalmentsIsWrittenWithItsItemsTaxTitleAndSplit)
{
    // A rate of 1.5 on the 1000 entered below withholds 15. The document is therefore worth 60 +
    // 1000 - 15 = 1045, which is the value each instalment must show.
    imposto("N", "1.5", "10", "0", 0);
    novoTitulo("60");
    linha("003012", "1000");  // withholds 15.00
    // Splits the first line, worth 60, into two halves of 30 for two departments.
    entrada->substituirRateio(1, {SplitRow{2, "10", d("50"), d("30")}, SplitRow{3, "20", d("50"), d("30")}});
    campos.parcela = QStringLiteral("001/003");
    campos.observacao = {"OBS"};
    PayableTitleSave::prepararLinha(*entrada, campos, {});
    auto p = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    // Setting the flag is not enough: AlterarSufixo has to run afterwards to give the instalments
    // their letters. The plan is changed before it is handed to the save.
    p.plano.sufixo = true;
    p.plano.AlterarSufixo();
    ASSERT_EQ(p.plano.parcelas.size(), 3);
    const InclusionResult r = PayableTitleSave::gravarInclusao(*entrada, campos, {p.plano, false, {}});
    ASSERT_EQ(r.titulos.size(), 3);
    // Tax titles point at the title they come from through TI_ORIGEM, so filtering on NULL leaves
    // just the three instalments.
    EXPECT_EQ(linhasDe("select TI_DUPLICATA, TI_PARCELA, TI_PARCELATOTAL, TI_VLRTITULO, TI_BAIXADO, TI_PORTADOR, "
                       "TI_OBSERVACAO1, CECODEMP from FORTITULOS where TI_ORIGEM is null order by TI_REGISTRO"),
              (QStringList{"000001234/A|1|3|1045|N|PAPELARIA CENTRAL|OBS|0001",
                           "000001234/B|2|3|1045|N|PAPELARIA CENTRAL|OBS|0001",
                           "000001234/C|3|3|1045|N|PAPELARIA CENTRAL|OBS|0001"}));
    // Every instalment keeps the document's items (its value equals the
    // document's), its withholding line among them, and has its own tax title.
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 3 * 3 + 3);
    // Each instalment has one tax title of 15 of its own, linked to that instalment and not to the
    // first one.
    EXPECT_EQ(linhasDe(QStringLiteral("select TI_ORIGEM, FO_ORIGEM, CFCODIGO, TI_VLRTITULO, TI_BAIXADO from FORTITULOS "
                                      "where TI_ORIGEM is not null order by TI_ORIGEM")
                           .toUtf8()
                           .constData()),
              (QStringList{QStringLiteral("%1|1|1|15|N").arg(r.titulos[0]), QStringLiteral("%1|1|1|15|N").arg(r.titulos[1]),
                           QStringLiteral("%1|1|1|15|N").arg(r.titulos[2])}));
    EXPECT_EQ(r.titulosImposto.size(), 3);
    // The inclusion's split goes on the last title written.
    EXPECT_EQ(linhasDe("select TI_REGISTRO, IT_REGISTRO, DE_REGISTRO, RCC_VALOR from RATEIOCENTROCUSTO order by DE_REGISTRO"),
              (QStringList{QStringLiteral("%1|1|2|30").arg(r.ultimoTitulo), QStringLiteral("%1|1|3|30").arg(r.ultimoTitulo)}));
    // After the save the entry stands on the last title written, not on the first.
    EXPECT_EQ(entrada->QuPagarTit->field("TI_REGISTRO").asInteger(), r.ultimoTitulo);
}

TEST_F(PayableTitleSaveTest, EditingATitleUpdatesItsOpenTaxTitleInsteadOfAddingOne)
{
    imposto("N", "1.5", "10", "0", 0);
    // No default line is wanted here, so the taxed line is the only one entered.
    novoTitulo(nullptr);
    linha("003012", "1000");
    auto p = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    const auto r = PayableTitleSave::gravarInclusao(*entrada, campos, {p.plano, false, {}});
    ASSERT_EQ(r.titulosImposto.size(), 1);
    entrada->localizar(r.primeiroTitulo);
    ASSERT_EQ(entrada->editar(true), "");
    // Opening the title for edit loads its tax title into MemImpostos. The row is taken as a copy,
    // changed and stored back, which is how an edit of the tax reaches the save.
    TaxTitle t = entrada->MemImpostos.linhas().value(0);
    t.dsRegistro = 16;
    t.valorTotal = d("30");
    t.vencimento = QDate(2026, 4, 20);
    t.emissao = QDate(2026, 3, 10);
    entrada->MemImpostos.gravar(t);
    PayableTitleSave::gravarEdicao(*entrada, campos, {});
    // The join would return more than one row if the save had added a second tax title or a second
    // item, so the single line proves that the existing ones were updated.
    EXPECT_EQ(linhasDe("select T.TI_VLRTITULO, T.TI_DTAVENCIMENTO, I.IT_VLRTOTAL from FORTITULOS T join FORTITITENS I "
                       "on I.TI_REGISTRO = T.TI_REGISTRO where T.TI_ORIGEM is not null"),
              QStringList{"30|2026-04-20|30"});
}

TEST_F(PayableTitleSaveTest, AnInstalmentOfAnotherValueSharesTheItemsAndABalanceRowWritesItsPair)
{
    // The lines of 60 and 40 make a document of 100, so instalment values read directly as
    // percentages of the items.
    novoTitulo("60");
    linha("001002", "40");
    campos.parcela = QStringLiteral("001/002");
    receivables::InstalmentPlan plano(QStringLiteral("F"));
    Parcela a;
    a.TI_PARCELA = 1;
    a.TI_DTAVENCIMENTO = QDate(2026, 4, 9);
    a.TI_VLRTITULO = d("33.33");
    Parcela b;
    b.TI_PARCELA = 2;
    b.TI_DTAVENCIMENTO = QDate(2026, 5, 9);
    b.TI_VLRTITULO = d("100");
    // Of this instalment's 100, an advance covers 30. It is written as an open title of 70 plus
    // two settled titles of 30, which with the other instalment makes four titles.
    b.VALOR_UTILIZADO = d("30");
    b.FLG_UTILIZACAO = QStringLiteral("S");
    plano.parcelas = {b, a};  // written in instalment order
    const auto r = PayableTitleSave::gravarInclusao(*entrada, campos, {plano, true, d("-30")});
    ASSERT_EQ(r.titulos.size(), 4);
    const int primeiro = r.primeiroTitulo;
    // The two balance titles are dated on the emission day, 10/03/2026, and count as a single
    // instalment (total 1), while the ordinary ones keep the total of 2.
    EXPECT_EQ(linhasDe("select TI_PARCELA, TI_VLRTITULO, TI_BAIXADO, TI_DTAVENCIMENTO, TI_PARCELATOTAL, FLG_UTILIZACAO "
                       "from FORTITULOS order by TI_REGISTRO"),
              (QStringList{"1|33.33|N|2026-04-09|2|S", "2|70|N|2026-05-09|2|S", "2|30|S|2026-03-10|1|S",
                           "2|30|S|2026-03-10|1|S"}));
    EXPECT_EQ(linhasDe(QStringLiteral("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = %1 order by IT_REGISTRO")
                           .arg(primeiro)
                           .toUtf8()
                           .constData()),
              (QStringList{"19.998", "13.332"}));
    // The items are shared over the 70 left to pay and not over the full 100: 60 x 0.7 = 42 and 40
    // x 0.7 = 28.
    EXPECT_EQ(linhasDe(QStringLiteral("select IT_VLRTOTAL from FORTITITENS where TI_REGISTRO = %1 order by IT_REGISTRO")
                           .arg(r.titulos[1])
                           .toUtf8()
                           .constData()),
              (QStringList{"42", "28"}));
    // The pair of the balance: both point at the first title, the second at the first of the pair.
    EXPECT_EQ(linhasDe("select TI_REGISTROPAI, TI_REGISTROPAISALDO from FORTITULOS where TI_BAIXADO = 'S' "
                       "order by TI_REGISTRO"),
              (QStringList{QStringLiteral("%1|0").arg(primeiro), QStringLiteral("%1|%2").arg(primeiro).arg(r.titulos[2])}));
    // The document number gets no suffix without the box, though split.
    EXPECT_EQ(contar("select count(*) from FORTITULOS where TI_DUPLICATA = '000001234'"), 4);
}

TEST_F(PayableTitleSaveTest, ATitleTheDatabaseRefusesLeavesNoneOfTheDocument)
{
    imposto("N", "1.5", "10", "0", 0);
    novoTitulo(nullptr);
    linha("003012", "1000");
    entrada->substituirRateio(1, {SplitRow{2, "10", d("100"), d("1000")}});
    campos.parcela = QStringLiteral("001/003");
    auto p = PayableTitleSave::planoDaInclusao(*entrada, campos, false);
    // The refusal hits the third instalment, so the first two have already been accepted by the
    // database when the save fails. Without one transaction around the document they would remain.
    recusarTitulos("NEW.TI_PARCELA = 3");
    EXPECT_ANY_THROW(PayableTitleSave::gravarInclusao(*entrada, campos, {p.plano, false, {}}));
    // Items and splits are counted as well as titles, since a partial undo could leave rows behind
    // in any of the three tables.
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);
    EXPECT_EQ(contar("select count(*) from RATEIOCENTROCUSTO"), 0);
    // The entry still holds the document for another try.
    EXPECT_EQ(entrada->QuForTitItens->recordCount(), 2);
    EXPECT_EQ(entrada->MemImpostos.linhas().size(), 1);
}

// ---------------------------------------------------------------- partial settlement

TEST_F(PayableTitleSaveTest, APartialSettlementWithTheDiscountChoiceAddsADiscountLine)
{
    editarComBaixa(70, "60");
    ASSERT_TRUE(PayableTitleSave::baixaParcial(*entrada, campos));
    // The second flag asks for a new title with the difference and the third for a discount. Only
    // the discount is chosen, so no due date is needed.
    PartialSettlementChoice e{true, false, true, {}};
    PayableTitleSave::prepararLinha(*entrada, campos, e);
    EXPECT_EQ(PayableTitleSave::gravarEdicao(*entrada, campos, e), 70);
    // The missing 40 becomes a discount, which lowers the title from 100 to 60. As 60 was paid,
    // the title is fully settled and nothing stays pending.
    EXPECT_EQ(linhasDe("select TI_VLRTITULO, TI_VLRDESCONTO, TI_VLRBAIXADO, TI_BAIXADO, TI_PENDENTE from FORTITULOS"),
              QStringList{"60|40|60|S|N"});
    // The original item keeps its 100, and the discount is stored as a positive 40 on a line of
    // its own.
    EXPECT_EQ(linhasDe("select IT_REGISTRO, IT_RECEITA, IT_VLRTOTAL from FORTITITENS order by IT_REGISTRO"),
              (QStringList{"1|001002|100", "2|001004|40"}));
}

TEST_F(PayableTitleSaveTest, AFailedDiscountSaveTakesItsLineBackForAnotherTry)
{
    editarComBaixa(74, "60");
    PartialSettlementChoice e{true, false, true, {}};
    PayableTitleSave::prepararLinha(*entrada, campos, e);
    exec("CREATE EXCEPTION E_TESTE_RECUSA 'recusado pelo teste'");
    // The trigger reacts only to the update that carries the discount of 40, so the stored title
    // itself can still be opened and read.
    exec("CREATE TRIGGER T_TESTE_RECUSA FOR FORTITULOS BEFORE UPDATE AS BEGIN IF (NEW.TI_VLRDESCONTO = 40) THEN "
         "EXCEPTION E_TESTE_RECUSA; END");
    EXPECT_ANY_THROW(PayableTitleSave::gravarEdicao(*entrada, campos, e));
    EXPECT_EQ(linhasDe("select TI_VLRTITULO, TI_VLRDESCONTO, TI_BAIXADO from FORTITULOS"), QStringList{"100|0|N"});
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 1);
    EXPECT_TRUE(entrada->editando());
    // The discount line must also disappear from the entry. If it stayed, the second try would add
    // another one and the title would be discounted twice.
    EXPECT_EQ(entrada->QuForTitItens->recordCount(), 1);
    EXPECT_EQ(entrada->QuPagarTit->field("TI_VLRTITULO").asDecimal(), d("100"));
    exec("DROP TRIGGER T_TESTE_RECUSA");
    // The second try repeats just the save, with the same choice and without preparing the line
    // again, so the failed attempt must have left that preparation usable.
    PayableTitleSave::gravarEdicao(*entrada, campos, e);
    EXPECT_EQ(linhasDe("select TI_VLRTITULO, TI_VLRDESCONTO, TI_BAIXADO from FORTITULOS"), QStringList{"60|40|S"});
    // Two items, the original and one discount, show that the first attempt left no extra line.
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 2);
}

TEST_F(PayableTitleSaveTest, APartialSettlementWithTheNewTitleChoiceWritesTheDifferenceTitle)
{
    editarComBaixa(71, "60");
    PartialSettlementChoice e{true, true, false, QDate(2026, 5, 15)};
    PayableTitleSave::prepararLinha(*entrada, campos, e);
    PayableTitleSave::gravarEdicao(*entrada, campos, e);
    // The edited title keeps its value of 100 with 60 paid and is marked as pending. The remaining
    // 40 becomes an open title with the same document number, the chosen due date and the original
    // value of 100. Sorting by value puts title 71 first.
    EXPECT_EQ(linhasDe("select TI_REGISTRO, TI_VLRTITULO, TI_VLRBAIXADO, TI_BAIXADO, TI_PENDENTE, TI_DUPLICATA, "
                       "TI_DTAVENCIMENTO, TI_VLRORIGINAL from FORTITULOS order by TI_VLRTITULO desc"),
              (QStringList{"71|100|60|S|S|D71|2026-04-01|-", QStringLiteral("%1|40|0|N|N|D71|2026-05-15|100")
                                                                    .arg(contar("select TI_REGISTRO from FORTITULOS where TI_REGISTRO <> 71"))}));
    // The item of the new title points back to title 71 and remembers the original 100 beside its
    // own 40.
    EXPECT_EQ(linhasDe("select I.IT_RECEITA, I.IT_VLRTOTAL, I.PD_REGISTRO, I.IT_VLRORIGINAL from FORTITITENS I "
                       "where I.TI_REGISTRO <> 71"),
              QStringList{"001002|40|71|100"});
}

TEST_F(PayableTitleSaveTest, AFailedDifferenceTitleLeavesTheEditedTitleAsItWas)
{
    editarComBaixa(72, "60");
    PartialSettlementChoice e{true, true, false, QDate(2026, 5, 15)};
    PayableTitleSave::prepararLinha(*entrada, campos, e);
    // Only the difference title is worth 40, so its insert is what fails. The settlement of the
    // edited title belongs to the same save and has to be undone with it.
    recusarTitulos("NEW.TI_VLRTITULO = 40");
    EXPECT_ANY_THROW(PayableTitleSave::gravarEdicao(*entrada, campos, e));
    EXPECT_EQ(linhasDe("select TI_VLRTITULO, TI_VLRBAIXADO, TI_BAIXADO, TI_PENDENTE from FORTITULOS"),
              QStringList{"100|0|N|-"});
    // The entry stays in edit, so the user can correct something and save again.
    EXPECT_TRUE(entrada->editando());
}

// ---------------------------------------------------------------- delete

TEST_F(PayableTitleSaveTest, DeletingATitleTakesItsOpenTaxTitlesAndRefusesSettledOnes)
{
    tituloGravado(80, "100");
    tituloGravado(81, "15");
    // This link turns title 81 into a tax title of 80, which is why deleting 80 must take it
    // along.
    exec("UPDATE FORTITULOS SET TI_ORIGEM = 80 WHERE TI_REGISTRO = 81");
    auto t = PayableTitleDelete::ler(80);
    ASSERT_TRUE(t);
    EXPECT_EQ(PayableTitleDelete::recusa(*t), "");
    // The question about keeping a title open belongs to titles that used an advance balance. This
    // one did not, so the delete gets no answer.
    EXPECT_FALSE(PayableTitleDelete::perguntaManterAberto(*t));
    PayableTitleDelete::excluir(*t, std::nullopt);
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 0);
    EXPECT_EQ(contar("select count(*) from FORTITITENS"), 0);

    tituloGravado(82, "100");
    tituloGravado(83, "15", "2026-04-01");
    // The tax title is settled while its parent is open. The parent is refused because deleting it
    // would take a settled title with it.
    exec("UPDATE FORTITULOS SET TI_ORIGEM = 82 WHERE TI_REGISTRO = 83");
    EXPECT_EQ(PayableTitleDelete::recusa(*PayableTitleDelete::ler(82)),
              u("Favor excluir a baixa da retenção relacionada antes de excluir o título."));
    tituloGravado(84, "100", "2026-04-01");
    EXPECT_EQ(PayableTitleDelete::recusa(*PayableTitleDelete::ler(84)),
              u("Favor excluir a baixa antes de excluir o título."));
    // Asking for the refusal only reads, so all three titles are still there.
    EXPECT_EQ(contar("select count(*) from FORTITULOS"), 3);
}

TEST_F(PayableTitleSaveTest, DeletingABalanceUseTitleReopensOrDeletesTheAdvanceTitleOfItsOwnCompany)
{
    // Runs once for each answer to the question: true keeps the advance title and reopens it,
    // false deletes it too.
    for (bool manter : {true, false}) {
        SCOPED_TRACE(manter);
        exec("DELETE FROM FORTITULOS");
        tituloGravado(90, "30", "2026-03-10");
        tituloGravado(91, "30", "2026-03-10");
        // The flag marks both titles as balance use. It makes the difference to settled title 84
        // of the earlier test, which may not be deleted, while title 91 may.
        exec("UPDATE FORTITULOS SET FLG_UTILIZACAO = 'S', TI_VLRBAIXADO = 30, TI_CHEQUE = '77'");
        // Title 91 used the balance and title 90 is the advance title it points to.
        exec("UPDATE FORTITULOS SET TI_REGISTROPAISALDO = 90 WHERE TI_REGISTRO = 91");
        // The title belongs to another company than the workstation's.
        exec("UPDATE FORTITULOS SET CECODEMP = '0002'");
        auto t = PayableTitleDelete::ler(91);
        EXPECT_EQ(PayableTitleDelete::recusa(*t), "");
        ASSERT_TRUE(PayableTitleDelete::perguntaManterAberto(*t));
        PayableTitleDelete::excluir(*t, manter);
        // Reopening clears the whole settlement: the date becomes NULL, the amount 0, the cheque
        // blank and the balance flag N. With the other answer neither title remains.
        EXPECT_EQ(linhasDe("select TI_REGISTRO, TI_BAIXADO, TI_DTABAIXA, TI_VLRBAIXADO, TI_CHEQUE, FLG_UTILIZACAO "
                           "from FORTITULOS"),
                  manter ? QStringList{"90|N|-|0||N"} : QStringList{});
    }
}

TEST_F(PayableTitleSaveTest, AFailedDeleteLeavesEverythingAsItWas)
{
    tituloGravado(90, "30", "2026-03-10");
    tituloGravado(91, "30", "2026-03-10");
    exec("UPDATE FORTITULOS SET FLG_UTILIZACAO = 'S'");
    exec("UPDATE FORTITULOS SET TI_REGISTROPAISALDO = 90 WHERE TI_REGISTRO = 91");
    exec("CREATE EXCEPTION E_TESTE_RECUSA 'recusado pelo teste'");
    exec("CREATE TRIGGER T_TESTE_RECUSA FOR FORTITULOS BEFORE DELETE AS BEGIN IF (OLD.TI_REGISTRO = 91) THEN "
         "EXCEPTION E_TESTE_RECUSA; END");
    // The answer true would reopen title 90, while the trigger refuses to delete title 91. Title
    // 90 must still be settled afterwards, so the reopening and the delete succeed or fail
    // together.
    EXPECT_ANY_THROW(PayableTitleDelete::excluir(*PayableTitleDelete::ler(91), true));
    EXPECT_EQ(linhasDe("select TI_REGISTRO, TI_BAIXADO, FLG_UTILIZACAO from FORTITULOS order by TI_REGISTRO"),
              (QStringList{"90|S|S", "91|S|S"}));
}

}  // namespace
}  // namespace kv::finance::payables

namespace kv::finance::payables {
namespace {

TEST_F(PayableTitleSaveTest, ASettledEditGetsItsBankMovementInTheSameUnitOrFailsWhole)
{
    tipo(9, "0001", "0009");
    // Makes type 0009 produce a bank movement when a title of that type is settled.
    exec("UPDATE TIPOS SET CT_MOVBANCARIA = 'S' WHERE TP_REGISTRO = 9");
    // The successful pass must come first: it creates the exception that the trigger of the
    // failing pass refers to.
    for (bool falhar : {false, true}) {
        SCOPED_TRACE(falhar);
        exec("DELETE FROM FORTITULOS");
        tituloGravado(73, "100");
        exec("UPDATE FORTITULOS SET TP_REGISTRO = 9");
        if (falhar)
            exec("CREATE TRIGGER T_TESTE_MOVIMENTO FOR BANCOMOV BEFORE INSERT AS BEGIN "
                 "EXCEPTION E_TESTE_RECUSA; END");
        else
            exec("CREATE EXCEPTION E_TESTE_RECUSA 'recusado pelo teste'");
        entrada->localizar(73);
        ASSERT_EQ(entrada->editar(true), "");
        campos.tipo = QStringLiteral("0009");
        set("TI_DTABAIXA", QDate(2026, 4, 1));
        set("TI_VLRBAIXADO", QVariant::fromValue(d("100")));
        campos.dataBaixa = QStringLiteral("01/04/2026");
        // The whole 100 is paid, so the settlement is not partial and the empty choice passed
        // below is enough.
        ASSERT_FALSE(PayableTitleSave::baixaParcial(*entrada, campos));
        PayableTitleSave::prepararLinha(*entrada, campos, {});
        if (falhar) {
            EXPECT_ANY_THROW(PayableTitleSave::gravarEdicao(*entrada, campos, {}));
            // The movement is refused, so the title must lose its settlement as well: still open,
            // nothing paid and no link to a movement.
            EXPECT_EQ(linhasDe("select TI_BAIXADO, TI_VLRBAIXADO, MB_REGISTRO from FORTITULOS"), QStringList{"N|0|-"});
            EXPECT_EQ(contar("select count(*) from BANCOMOV"), 0);
            EXPECT_TRUE(entrada->editando());
        } else {
            PayableTitleSave::gravarEdicao(*entrada, campos, {});
            // Joining on the movement key shows that the title was given the number of the row
            // really written, not just that a movement exists.
            EXPECT_EQ(linhasDe("select T.TI_BAIXADO, T.TI_VLRBAIXADO, B.MB_REGISTRO from FORTITULOS T join BANCOMOV B "
                               "on B.MB_REGISTRO = T.MB_REGISTRO"),
                      QStringList{QStringLiteral("S|100|%1").arg(contar("select max(MB_REGISTRO) from BANCOMOV"))});
            // The failing pass expects no movements at all, so the one written here has to go
            // first.
            exec("DELETE FROM BANCOMOV");
            exec("UPDATE FORTITULOS SET MB_REGISTRO = NULL");
        }
    }
}

}  // namespace
}  // namespace kv::finance::payables
