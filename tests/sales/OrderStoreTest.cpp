/*
 * Runs the order store against a real database and reads the tables back after saving, changing,
 * deleting and importing orders. Most saves go through gravar, which opens a unit of work, calls
 * gravarPedido and commits, so a save that throws never reaches the commit. Results are checked
 * with scalar and coluna, which run plain SQL, or by loading the order again with carregarPedido.
 * The concurrency test bypasses gravar because it has to hold its unit open while a second
 * connection saves.
 */
#include "SalesFixture.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "sales/OrderImport.h"
#include "sales/OrderNumbering.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrderStore.h"
#include "support/TestDatabase.h"

#include <QThread>

#include <atomic>

namespace kv::sales {
namespace {

// The store writes only inside units of work: a write outside one fails.
class OrderStoreTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        // The base prepares its database before the strict guard is switched on, so that
        // preparation is not subject to it.
        SalesFixture::SetUp();
        db::UnitOfWork::setGuard(db::Guard::Strict);
    }
    void TearDown() override
    {
        // The guard is set through the class and not on an object, so it would outlast this test.
        // It is put back before the base cleans up.
        db::UnitOfWork::setGuard(db::Guard::OtherConnections);
        SalesFixture::TearDown();
    }
    OrderSaveResult gravar(SalesOrder& o, bool inclusao = true, const QString& sufixo = {})
    {
        // A null suffix, the default, leaves the header alone, while "" is not null in Qt and
        // writes a blank suffix. Numbering tests depend on that difference.
        if (!sufixo.isNull())
            o.header.insert("SUFIXO", sufixo);
        // If gravarPedido throws, this object is destroyed without a commit, and that is what the
        // tests of refused saves rely on.
        db::UnitOfWork work;
        OrderSaveContext c;
        c.empresa = "0001";
        c.inclusao = inclusao;
        c.usuario = 7;
        const OrderSaveResult r = gravarPedido(work, o, c);
        work.commit();
        return r;
    }
};

TEST_F(OrderStoreTest, ANewOrderIsWrittenWithItsItemsSchedulesAndLines)
{
    SalesOrder o = pedido(2);
    // Services are numbered from 10001, so they share the item table with products 1 and 2 without
    // a clash.
    o.servicos << servico(10001, 1, "80.00");
    calcularItemProduto(o.produtos[0]);
    calcularItemProduto(o.produtos[1]);
    calcularItemServico(o.servicos[0]);
    // The fields are item number, schedule number, date and quantity. Item 1 is split into 1.5 +
    // 0.5, item 2 comes in one delivery of 2; the fractions would show any rounding to whole
    // numbers.
    o.programacao << DeliveryRow{1, 1, QDate(2026, 12, 10), 1.5}
                  << DeliveryRow{1, 2, QDate(2026, 12, 20), 0.5} << DeliveryRow{2, 1, QDate(2026, 12, 10), 2};
    // An empty line in the middle and one of 86 characters: the first must keep its place and the
    // second is stored cut to 70.
    o.observacao = QStringList{"LINHA UM", "", "LINHA " + QString(80, 'X')};
    const OrderSaveResult r = gravar(o);
    EXPECT_GT(r.registro, 0);
    EXPECT_EQ(r.numero, 1);
    const QString k = QString::number(r.registro);
    EXPECT_EQ(scalar("select CECODEMP || PV_TIPO || PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = " + k)
                  .toString(),
              "0001PV1");
    // Two products at 100 and a service at 80 make 280. The cast to text compares the stored
    // decimals exactly, without passing through a double.
    EXPECT_EQ(scalar("select cast(PV_VLRTOTALNF as varchar(20)) from PEDIDOVENDAS where PV_REGISTRO = " + k)
                  .toString(),
              "280.0000");
    EXPECT_EQ(coluna("select IT_NUMERO from PEDIDOVENDASITENS where PV_REGISTRO = " + k + " order by 1"),
              (QStringList{"1", "2", "10001"}));
    // Quantities as typed, not through a whole number.
    EXPECT_EQ(coluna("select IT_REGISTRO || '.' || PE_REGISTRO || '=' || cast(PE_QTDE * 10 as integer) from "
                     "PROGRAMACAOENTREGA where PV_REGISTRO = " +
                     k + " order by IT_REGISTRO, PE_REGISTRO"),
              (QStringList{"1.1=15", "1.2=5", "2.1=20"}));
    EXPECT_EQ(coluna("select PED_REGISTRO || ':' || char_length(PED_DESCRICAO) from PED_MSGNOPEDIDO where "
                     "PV_REGISTRO = " +
                     k + " order by PED_REGISTRO"),
              (QStringList{"0:8", "1:0", "2:70"}));

    // Changed: item 2 and the second schedule row deleted, two lines left.
    SalesOrder e = carregarPedido(r.registro);
    // Stops here unless both products were loaded, as the lines below address them by position.
    ASSERT_EQ(e.produtos.size(), 2);
    EXPECT_EQ(e.programacaoDoItem(1).size(), 2);
    // Takes an item number, unlike removerProduto on the next line, which takes a position from 0.
    // So the first schedule row of item 1 is kept and item 2 is removed.
    e.definirProgramacao(1, e.programacaoDoItem(1).mid(0, 1));
    e.removerProduto(1);
    e.observacao = QStringList{"A", "B"};
    gravar(e, false);
    EXPECT_EQ(coluna("select IT_NUMERO from PEDIDOVENDASITENS where PV_REGISTRO = " + k + " order by 1"),
              (QStringList{"1", "10001"}));
    EXPECT_EQ(
        coluna("select IT_REGISTRO || '.' || PE_REGISTRO from PROGRAMACAOENTREGA where PV_REGISTRO = " + k),
        (QStringList{"1.1"}))
        << "a deleted row and the rows of a deleted item are not kept";
    // Three lines were stored before, so the save must also delete the row left over at position
    // 2, not just overwrite 0 and 1.
    EXPECT_EQ(coluna("select PED_REGISTRO || PED_DESCRICAO from PED_MSGNOPEDIDO where PV_REGISTRO = " + k +
                     " order by PED_REGISTRO"),
              (QStringList{"0A", "1B"}));
    EXPECT_EQ(scalar("select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = " + k).toInt(), 1)
        << "a change keeps its number";

    // The header's and the items' writes are in the audit log.
    EXPECT_EQ(
        coluna("select NOME_TABELA || ':' || OPERACAO || ':' || TB_TIPO || ':' || TB_CODIGO || ':' || "
               "COD_USUARIO "
               "from TABLOG order by TB_REGISTRO"),
        (QStringList{"PEDIDOVENDAS:I:PV:1:7", "PEDIDOVENDASITENS:I:PV:1:7", "PEDIDOVENDASITENS:I:PV:1:7",
                     "PEDIDOVENDASITENS:I:PV:1:7", "PEDIDOVENDAS:U:PV:1:7", "PEDIDOVENDASITENS:D:PV:1:7",
                     "PEDIDOVENDASITENS:U:PV:1:7"}))
        << "a change logs what changed: the totals, the removed item, item 1's share set to 0";

    // Deleted: its items, schedules and lines go with it.
    {
        // The block ends the unit of work before the tables are read again.
        db::UnitOfWork work;
        AuditContext audit;
        audit.usuario = 7;
        audit.empresa = "0001";
        excluirPedido(work, r.registro, audit);
        work.commit();
    }
    // The newest audit row must be the deletion, logged with the order's number 1 and not its key.
    EXPECT_EQ(scalar("select first 1 OPERACAO || TB_CODIGO from TABLOG order by TB_REGISTRO desc").toString(),
              "D1");
    for (const char* t : {"PEDIDOVENDAS", "PEDIDOVENDASITENS", "PROGRAMACAOENTREGA", "PED_MSGNOPEDIDO"})
        EXPECT_EQ(scalar(QString("select count(*) from %1 where PV_REGISTRO = %2").arg(t, k)).toInt(), 0)
            << t;
}

// Guards against an old discount share staying on an item once the discount is gone: 10% of 100
// stores a share of 10, and the change must write 0 over it.
TEST_F(OrderStoreTest, AChangeWithoutDiscountsZeroesEveryShare)
{
    SalesOrder o = pedido(1);
    setDecimal(o.header, "PV_PERCDESC1", Decimal(10));
    const int k = gravar(o).registro;
    EXPECT_EQ(
        scalar(
            QString(
                "select cast(IT_VLRDESCRATEIO as varchar(20)) from PEDIDOVENDASITENS where PV_REGISTRO = %1")
                .arg(k))
            .toString(),
        "10.0000");
    SalesOrder e = carregarPedido(k);
    // The zero is set on the order loaded from the database, whose item still carries the share of
    // 10 from the first save.
    setDecimal(e.header, "PV_PERCDESC1", Decimal());
    gravar(e, false);
    EXPECT_EQ(
        scalar(
            QString("select cast(IT_VLRDESCRATEIO as varchar(20)) || '/' || cast(IT_VLRTOTAL as varchar(20)) "
                    "from PEDIDOVENDASITENS where PV_REGISTRO = %1")
                .arg(k))
            .toString(),
        "0.0000/100.0000");
}

// Each suffix has its own sequence, and the blank one goes by the highest number in the company,
// whatever the suffix. After 1, A1 and A2 the next blank number is 3, although three orders exist.
TEST_F(OrderStoreTest, NumbersRunPerSuffixFromOne)
{
    SalesOrder a = pedido(), b = pedido(), c = pedido(), d = pedido();
    EXPECT_EQ(gravar(a, true, "").numero, 1);
    EXPECT_EQ(gravar(b, true, "A").numero, 1);
    EXPECT_EQ(gravar(c, true, "A").numero, 2);
    // A blank suffix counts every order of the company.
    EXPECT_EQ(numeroPrevistoPedido("0001", ""), 3);
    // The number announced just before is the one the save takes, so asking for it did not use it
    // up.
    EXPECT_EQ(gravar(d, true, "").numero, 3);
    EXPECT_EQ(numeroPrevistoPedido("0001", "B"), 1);
    EXPECT_EQ(numeroPrevistoPedido("0002", ""), 1);
}

// A second workstation saving while the first's unit is open waits, then
// takes the next number.
TEST_F(OrderStoreTest, TwoConcurrentSavesNeverShareANumber)
{
    // Atomic because the second thread writes it while this one runs. The contract text below is a
    // plain QString and is read only after waiting for that thread.
    std::atomic<int> segundo{0};
    // Stays open without a commit until the other save has been seen waiting; committing earlier
    // would leave nothing to wait for.
    db::UnitOfWork work;
    SalesOrder a = pedido();
    OrderSaveContext c;
    c.empresa = "0001";
    c.alugaEquipamento = true;
    c.contratoProposto = "7";
    a.header.insert("PV_LOC_NUMCONTRATO", "7");
    const OrderSaveResult primeiro = gravarPedido(work, a, c);
    EXPECT_EQ(primeiro.numero, 1);
    EXPECT_EQ(primeiro.contrato, "7");
    // The path is copied beforehand so the thread does not have to reach into the fixture.
    const QString file = databaseFile_;
    std::atomic<bool> pronto{false};
    QString contratoSegundo;
    QThread* outro = QThread::create([&] {
        QString error;
        // The thread opens a connection under its own name, because a Qt database connection may
        // be used only by the thread that created it.
        const QString nome = QStringLiteral("outra_estacao");
        // On failure the thread ends with pronto still false, and the check after the commit
        // reports it.
        if (!db::openConnection(nome, kv::test::embeddedSettings(file), &error))
            return;
        {
            // The unit must be gone before its connection is closed, hence the inner block.
            db::UnitOfWork w(nome);
            SalesOrder b = pedido();
            b.header.insert("PV_LOC_NUMCONTRATO", "7");
            const OrderSaveResult r = gravarPedido(w, b, c);
            w.commit();
            segundo = r.numero;
            contratoSegundo = r.contrato;
        }
        db::closeConnection(nome);
        pronto = true;
    });
    outro->start();
    // Gives the second save up to 1.5 seconds to finish. If it did not wait for the first, pronto
    // would be true by then.
    outro->wait(1500);
    EXPECT_FALSE(pronto) << "the second save did not wait for the first";
    work.commit();
    // Returns as soon as the thread ends; 20 seconds is only the upper bound.
    outro->wait(20000);
    delete outro;
    EXPECT_TRUE(pronto);
    EXPECT_EQ(segundo, 2);
    // Both orders proposed contract 7. The first has it, so the second must be given 8 while
    // saving.
    EXPECT_EQ(contratoSegundo, "8");
}

// Saves 199 products, the most the save checks allow, plus 30 services, and expects all 229 rows.
TEST_F(OrderStoreTest, TheItemLimitIsOfProductsOnly)
{
    SalesOrder o = pedido(199);
    for (int i = 0; i < 30; ++i)
        o.servicos << servico(10001 + i, 1, "1");
    const int k = gravar(o).registro;
    EXPECT_EQ(scalar(QString("select count(*) from PEDIDOVENDASITENS where PV_REGISTRO = %1").arg(k)).toInt(),
              229);
}

TEST_F(OrderStoreTest, ARefusingTriggerLeavesNoRow)
{
    exec("CREATE EXCEPTION KV_TESTE_RECUSA 'recusado'");
    // The trigger lets item 1 in and refuses item 2, so the save fails in the middle, with rows
    // already sent.
    exec("CREATE TRIGGER KV_TESTE_ITEM FOR PEDIDOVENDASITENS ACTIVE BEFORE INSERT AS BEGIN "
         "IF (NEW.IT_NUMERO = 2) THEN EXCEPTION KV_TESTE_RECUSA; END");
    SalesOrder o = pedido(2);
    o.observacao = QStringList{"X"};
    EXPECT_THROW(gravar(o), db::DatabaseError);
    // KV_DOCUMENT_NUMBERS is in the list because the number taken must be undone too, or the
    // failed save would leave a gap.
    for (const char* t : {"PEDIDOVENDAS", "PEDIDOVENDASITENS", "PED_MSGNOPEDIDO", "KV_DOCUMENT_NUMBERS"})
        EXPECT_EQ(scalar(QString("select count(*) from %1").arg(t)).toInt(), 0) << t;
}

TEST_F(OrderStoreTest, TheServersRefusalsHaveTheirSentences)
{
    SalesOrder o = pedido();
    // No row has key 999, so the server itself refuses the insert, and the sentence is built from
    // its real message.
    o.header.insert("CF_REGISTRO", 999);
    QString erro;
    try {
        gravar(o);
    } catch (const db::DatabaseError& e) {
        erro = e.message();
    }
    EXPECT_EQ(mensagemFalhaGravacao(erro),
              QString::fromUtf8("Endereço de cobrança inválido!\rO pedido não será gravado."));
    EXPECT_EQ(
        mensagemFalhaGravacao("violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDOVENDAS\" on table"),
        QString::fromUtf8("ID do pedido já cadastrado!\rO pedido não será gravado."));
    // This constraint's name begins with PK_PEDIDOVENDAS, so searching for that text without its
    // closing quote would report a duplicate order key. The message must come back unchanged.
    EXPECT_EQ(mensagemFalhaGravacao("violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDOVENDASITENS\""),
              "violation of PRIMARY or UNIQUE KEY constraint \"PK_PEDIDOVENDASITENS\"");
    EXPECT_EQ(mensagemFalhaGravacao("Operation aborted"), QString::fromUtf8("O pedido não será gravado."));
    // The same object is saved again after its failure: correcting the one field is enough.
    o.header.insert("CF_REGISTRO", 31);
    EXPECT_GT(gravar(o).registro, 0);
}

// Adds obstacles one at a time and checks which one is reported when several hold at once. Editing
// and deleting have separate rules and share only some of the refusals.
TEST_F(OrderStoreTest, EditAndDeleteRefusals)
{
    SalesOrder o = pedido();
    const int k = gravar(o).registro;
    const QString ks = QString::number(k);
    EXPECT_FALSE(recusaEdicao(k, "0001"));
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, PV_REGISTRO, NF_STATUS) VALUES (1, " + ks + ", '2')");
    EXPECT_FALSE(recusaEdicao(k, "0001")) << "a cancelled invoice allows";
    EXPECT_FALSE(recusaExclusao(k));
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, PV_REGISTRO, NF_STATUS) VALUES (2, " + ks + ", '1')");
    EXPECT_EQ(recusaEdicao(k, "0001")->texto, QString::fromUtf8("Pedido já Faturado."));
    EXPECT_EQ(recusaExclusao(k)->texto, QString::fromUtf8("Pedido já Faturado."));
    // Removes both invoices so that the settled title is the only obstacle left.
    exec("DELETE FROM NOTASAIDA");
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, PV_REGISTRO, TI_BAIXADO) VALUES (1, '0001', " + ks +
         ", 'S')");
    const auto titulo = recusaEdicao(k, "0001");
    EXPECT_EQ(titulo->texto, QString::fromUtf8("Este Título já está baixado, não será permitido edita-lo."));
    EXPECT_EQ(titulo->legenda, "KvMarlo");
    // The settled title is looked up within the company, so the same order asked for under 0002 is
    // not refused.
    EXPECT_FALSE(recusaEdicao(k, "0002"));
    exec("UPDATE PEDIDOVENDAS SET VE_CANCELADO = 'S'");
    // The settled title still exists, so this also shows that a cancellation is reported ahead of
    // it.
    EXPECT_EQ(recusaEdicao(k, "0001")->texto, "Pedido Cancelado.");
    EXPECT_FALSE(recusaExclusao(k)) << "a cancelled order may be deleted";
    exec("UPDATE PEDIDOVENDAS SET VE_APROVADO = 'S'");
    // The order is now both cancelled and approved, and approval is reported first. It also blocks
    // deletion, which cancellation alone did not.
    EXPECT_EQ(recusaEdicao(k, "0001")->texto, QString::fromUtf8("Pedido já está Aprovado."));
    EXPECT_EQ(recusaExclusao(k)->legenda, "KVMARLO");
}

TEST_F(OrderStoreTest, AnImportCopiesTheHeaderAndItemsButNotTheTextsNorTheApproval)
{
    SalesOrder o = pedido(1);
    o.servicos << servico(10003, 1, "80");
    o.observacao = QStringList{"NAO VEM"};
    o.programacao << DeliveryRow{1, 1, QDate(2026, 12, 5), 2};
    o.header.insert("PV_COMPRADOR", "JOANA");
    const int origem = gravar(o).registro;
    // These fields are set after the save, by SQL, so the source is approved, cancelled and at
    // level 3 when it is copied.
    exec(QString("UPDATE PEDIDOVENDAS SET VE_APROVADO = 'S', NV_REGISTRO = 3, VE_CANCELADO = 'S' WHERE "
                 "PV_REGISTRO = %1")
             .arg(origem));

    SalesOrder novo;
    // The new order has its key and issue date before the copy. The copy must keep both and put
    // the new key on the copied items.
    novo.header.insert("PV_REGISTRO", novaChavePedido());
    novo.header.insert("PV_DTAEMISSAO", QDate(2027, 1, 2));
    ASSERT_TRUE(copiarPedido(origem, novo, primeiroNivel("M")));
    EXPECT_NE(novo.key(), origem);
    EXPECT_EQ(textOf(novo.header, "PV_COMPRADOR"), "JOANA");
    // Cancellation is copied with the header although approval is not.
    EXPECT_EQ(textOf(novo.header, "VE_CANCELADO"), "S");
    EXPECT_TRUE(textOf(novo.header, "VE_APROVADO").isEmpty());
    // The source had level 3; the value passed in, primeiroNivel("M"), replaces it.
    EXPECT_EQ(integerOf(novo.header, "NV_REGISTRO"), 4);
    EXPECT_EQ(novo.header.value("PV_DTAEMISSAO").toDate(), QDate(2027, 1, 2));
    ASSERT_EQ(novo.servicos.size(), 1);
    EXPECT_EQ(integerOf(novo.servicos[0], "IT_NUMERO"), 10003);
    EXPECT_EQ(integerOf(novo.produtos[0], "PV_REGISTRO"), novo.key());
    EXPECT_TRUE(novo.observacao.isEmpty());
    EXPECT_TRUE(novo.programacao.isEmpty());
    // An unknown source is reported by false, not by an exception.
    EXPECT_FALSE(copiarPedido(99999, novo, 4));
}

TEST_F(OrderStoreTest, LevelsAndContractNumbers)
{
    EXPECT_EQ(primeiroNivel("M"), 4);
    EXPECT_EQ(primeiroNivel("I"), 5);
    EXPECT_EQ(primeiroNivel("X"), 0);
    EXPECT_EQ(proximoContrato(), "1");
    SalesOrder a = pedido();
    a.header.insert("PV_LOC_NUMCONTRATO", "0099");
    gravar(a);
    // "0099" is read as a number, so the next is 100, without the leading zeros.
    EXPECT_EQ(proximoContrato(), "100");
    SalesOrder b = pedido();
    b.header.insert("PV_LOC_NUMCONTRATO", "ABC");
    gravar(b);
    // "0099" is still stored, yet "ABC" is the contract that counts here, and as it is not a
    // number the sequence starts at 1 again.
    EXPECT_EQ(proximoContrato(), "1");
}

}  // namespace
}  // namespace kv::sales
