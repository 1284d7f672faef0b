/*
 * Keeps the rules and the SQL storage of service orders, their items and the rejection reasons.
 * carregar reads a header row and its item rows into a ServiceOrder, the caller edits that in
 * memory, and gravar writes the whole of it back. gravar runs none of the checks, so a caller has
 * to pass the order through verificar, and each item through verificarItem, beforehand. The class
 * holds no state between calls. Status and priority codes are positions in the caption lists, and
 * the checks compare against those same codes as text.
 */
#include "sales/ServiceOrders.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "sales/OrderReads.h"
#include "ui/NotasVersao.h"

#include <QSet>

#include <stdexcept>

namespace kv::sales {

namespace {

// Columns that gravar writes on both insert and update. The key OS_CODIGO is left out because
// gravar adds it itself, as a value on insert and as the where condition on update. A column added
// here enters both statements without further change.
const QString kHeaderColumns[] = {
    QStringLiteral("OS_NUMERO"),  QStringLiteral("OS_SUFIXO"),        QStringLiteral("OS_DTCAD"),
    QStringLiteral("OS_HRCAD"),   QStringLiteral("CFCODIGO"),         QStringLiteral("CC_REGISTRO"),
    QStringLiteral("OS_NOMESOL"), QStringLiteral("OS_CODUS_TECNICO"), QStringLiteral("OS_NOMETEC"),
    QStringLiteral("OS_SERIE"),   QStringLiteral("OS_DESCRI"),        QStringLiteral("OS_DTPREV"),
    QStringLiteral("OS_HRPREV"),  QStringLiteral("OS_SERVI"),         QStringLiteral("OS_DTCONC"),
    QStringLiteral("OS_HRCONC"),  QStringLiteral("OS_DTENT"),         QStringLiteral("OS_HRENT"),
    QStringLiteral("OS_PRIOR"),   QStringLiteral("OS_STATUS"),
};

// Item columns that are bound unchanged apart from blanks. OSI_VALOR is missing on purpose, since
// itemParams converts it separately, and so are the two keys.
const QString kItemColumns[] = {
    QStringLiteral("PR_REGISTRO"), QStringLiteral("OSI_STATUS"), QStringLiteral("MR_CODIGO"),
    QStringLiteral("OSI_DT"),      QStringLiteral("OSI_OBS"),    QStringLiteral("OSI_QTDE"),
};

// Treats a missing column, a null and a text of spaces alike. Only QString values are tested for
// blanks, so a number 0 counts as filled in.
bool nulo(const OrderRow& row, const QString& column)
{
    const QVariant v = row.value(column);
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// A value as the statement binds it: blank texts and missing values as null.
QVariant bound(const OrderRow& row, const QString& column)
{
    return nulo(row, column) ? QVariant() : row.value(column);
}

// Builds the parameters shared by the item insert and the item update. The order key comes from
// the argument and not from the row, because the items of a new order cannot know it yet. The
// update still needs OSI_CODIGO, which gravar adds.
QVariantMap itemParams(const OrderRow& item, int codigo)
{
    QVariantMap p;
    for (const QString& c : kItemColumns)
        p.insert(c, bound(item, c));
    p.insert(QStringLiteral("OS_CODIGO"), codigo);
    // The amount travels as the decimal's text and skips bound, so it does not pass through a
    // binary floating-point number here.
    p.insert(QStringLiteral("OSI_VALOR"), decimalOf(item, QStringLiteral("OSI_VALOR")).toString());
    return p;
}

}  // namespace

// The position of a caption is the code stored in OS_STATUS, so new captions may only go at the
// end. Moving one would change the meaning of stored orders and of the codes "3" and "4" that
// verificar tests.
const QStringList& ServiceOrders::statusOrdem()
{
    static const QStringList l{QStringLiteral("Em Análise"), QStringLiteral("Aguardando Aprovação"),
                               QStringLiteral("Em Execução"), QStringLiteral("Aguardando Retirada"),
                               QStringLiteral("Concluído")};
    return l;
}

// Positions are the codes of OSI_STATUS: aprovarTodos turns 0 into 1, and verificarItem asks for a
// reason at 2.
const QStringList& ServiceOrders::statusItem()
{
    static const QStringList l{QStringLiteral("Aguardando Aprovação"), QStringLiteral("Aprovado"),
                               QStringLiteral("Reprovado")};
    return l;
}

// Positions must match the numbers prioridadeProposta returns, 0 being the most urgent.
const QStringList& ServiceOrders::prioridades()
{
    static const QStringList l{QStringLiteral("Alta"), QStringLiteral("Média"), QStringLiteral("Baixa")};
    return l;
}

QString ServiceOrders::legenda(const QStringList& legendas, const QVariant& codigo)
{
    const QString t = codigo.toString().trimmed();
    bool ok = false;
    const int i = t.toInt(&ok);
    // The length test admits a single digit only, so "+1" and "01" give an empty caption although
    // toInt accepts them. With the three item captions, " 2 " gives "Reprovado" and "3" gives an
    // empty text.
    return ok && t.size() == 1 && i >= 0 && i < legendas.size() ? legendas.at(i) : QString();
}

int ServiceOrders::prioridadeProposta(const QDate& previsao, const QDateTime& agora)
{
    if (!previsao.isValid())
        return 0;
    // Fractions of a day count, because the forecast is taken at 00:00. From the 10th at 12:00, a
    // forecast for the 12th is 1.5 days away and gives 0, one for the 13th is 2.5 days and gives
    // 1, and one for the 16th is 5.5 days and gives 2. A past date is negative and gives 0.
    const double dias = double(agora.secsTo(QDateTime(previsao, QTime(0, 0)))) / 86400.0;
    if (dias <= 2.0)
        return 0;
    return dias <= 5.0 ? 1 : 2;
}

int ServiceOrders::numeroProposto()
{
    // The order is by key and not by number. If key 39 has number 900 and key 40 has number 7, the
    // proposal is 8.
    const OrderRow r =
        readRow(QStringLiteral("select first 1 OS_NUMERO from ORDEMSERVICO order by OS_CODIGO desc"));
    return r.isEmpty() ? 1 : integerOf(r, QStringLiteral("OS_NUMERO")) + 1;
}

std::optional<QString> ServiceOrders::sufixoProposto()
{
    const OrderRow r = readRow(QStringLiteral("select OS_SUFIXO from CODIGOS where CECODEMP = :cecodemp"),
                               {{QStringLiteral("cecodemp"), configuracaoEmpresa().CECODEMP}});
    // A missing configuration row and a null suffix both give nullopt, while an empty text that is
    // not null is passed on as a suffix.
    if (r.isEmpty() || r.value(QStringLiteral("OS_SUFIXO")).isNull())
        return std::nullopt;
    return textOf(r, QStringLiteral("OS_SUFIXO"));
}

bool ServiceOrders::textoVazio(const QString& texto)
{
    // Rich text holds formatting codes even when nothing is typed, so it must be reduced to its
    // text before the blank test; otherwise an untouched editor would count as filled in.
    if (texto.trimmed().startsWith(QStringLiteral("{\\rtf")))
        return ui::TextoRtf(texto.toLatin1()).trimmed().isEmpty();
    return texto.trimmed().isEmpty();
}

// Returns at the first failed check, so the order of the tests decides which message and field the
// user sees first. The items' own contents are not examined here.
std::optional<ServiceOrderRefusal> ServiceOrders::verificar(const ServiceOrder& os)
{
    const OrderRow& h = os.header;
    if (nulo(h, QStringLiteral("CFCODIGO")))
        return ServiceOrderRefusal{QStringLiteral("Favor Selecionar o Cliente!"), QStringLiteral("CFCODIGO"), {}};
    // Either one is enough: an order with items may have a blank description, and one with a
    // description may have no items.
    if (textoVazio(textOf(h, QStringLiteral("OS_DESCRI"))) && os.itens.isEmpty())
        return ServiceOrderRefusal{QStringLiteral("Favor preencher descrição ou incluir um item."),
                                   QStringLiteral("OS_DESCRI"), QStringLiteral("Descrição")};
    const QString status = textOf(h, QStringLiteral("OS_STATUS")).trimmed();
    const QString servico = QStringLiteral("Serviço");
    // Code 3 is "Aguardando Retirada": the work is done, so its completion date and time are
    // required.
    if (status == QLatin1String("3")) {
        if (nulo(h, QStringLiteral("OS_DTCONC")))
            return ServiceOrderRefusal{QStringLiteral("Favor preencher data de conclusão"),
                                       QStringLiteral("OS_DTCONC"), servico};
        if (nulo(h, QStringLiteral("OS_HRCONC")))
            return ServiceOrderRefusal{QStringLiteral("Favor preencher hora de conclusão"),
                                       QStringLiteral("OS_HRCONC"), servico};
    }
    // Code 4 is "Concluído", which asks for the delivery date and time and for the text of the
    // work done. The completion fields are tested under code 3 only.
    if (status == QLatin1String("4")) {
        if (nulo(h, QStringLiteral("OS_DTENT")))
            return ServiceOrderRefusal{QStringLiteral("Favor preencher data de entrega"), QStringLiteral("OS_DTENT"),
                                       servico};
        if (nulo(h, QStringLiteral("OS_HRENT")))
            return ServiceOrderRefusal{QStringLiteral("Favor preencher hora de entrega"), QStringLiteral("OS_HRENT"),
                                       servico};
        if (textoVazio(textOf(h, QStringLiteral("OS_SERVI"))))
            return ServiceOrderRefusal{
                QStringLiteral("Para concluir o pedido, preencha os dados do Serviço Executado."),
                QStringLiteral("OS_SERVI"), servico};
    }
    return std::nullopt;
}

std::optional<ServiceOrderRefusal> ServiceOrders::verificarItem(const OrderRow& item)
{
    if (integerOf(item, QStringLiteral("PR_REGISTRO")) <= 0)
        return ServiceOrderRefusal{QStringLiteral("Produto ou serviço não preenchido."),
                                   QStringLiteral("PR_REGISTRO"), {}};
    // Code 2 is "Reprovado", the one status that needs a rejection reason.
    if (textOf(item, QStringLiteral("OSI_STATUS")).trimmed() == QLatin1String("2") &&
        nulo(item, QStringLiteral("MR_CODIGO")))
        return ServiceOrderRefusal{QStringLiteral("Favor selecionar motivo da Reprovação"),
                                   QStringLiteral("MR_CODIGO"), {}};
    return std::nullopt;
}

// Changes only the list in memory; nothing is stored until gravar runs. Items already rejected
// keep their status and reason.
void ServiceOrders::aprovarTodos(QList<OrderRow>& itens)
{
    for (OrderRow& i : itens)
        if (textOf(i, QStringLiteral("OSI_STATUS")).trimmed() == QLatin1String("0"))
            i.insert(QStringLiteral("OSI_STATUS"), QStringLiteral("1"));
}

ServiceOrder ServiceOrders::carregar(int codigo)
{
    ServiceOrder os;
    os.header = readRow(QStringLiteral("select * from ORDEMSERVICO where OS_CODIGO = :codigo"),
                        {{QStringLiteral("codigo"), codigo}});
    if (os.header.isEmpty())
        return os;
    // The left join keeps an item whose product row is gone, with a null description. Selecting
    // i.* also brings OSI_CODIGO, by which gravar later tells stored items from new ones.
    os.itens = readRows(QStringLiteral("select i.*, p.PR_DESCRICAO as SERVICO from ORDEMDESERVICO_ITENS i "
                                       "left join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO "
                                       "where i.OS_CODIGO = :codigo order by i.OSI_CODIGO"),
                        {{QStringLiteral("codigo"), codigo}});
    for (OrderRow& i : os.itens)
        i.insert(QStringLiteral("Servico"), i.take(QStringLiteral("SERVICO")));
    return os;
}

// Writes the header first, then deletes dropped items, then updates or inserts the listed ones.
// The order passed in is not changed, so the caller must put the returned key into the header
// before saving again, or a second order would be inserted.
int ServiceOrders::gravar(const ServiceOrder& os)
{
    db::UnitOfWork work;
    int codigo = integerOf(os.header, QStringLiteral("OS_CODIGO"));
    const bool nova = codigo <= 0;
    QVariantMap p;
    // Every listed column is written, and one absent from the header is bound as null. An update
    // from a partly filled header would therefore erase the stored values of the rest.
    for (const QString& c : kHeaderColumns)
        p.insert(c, bound(os.header, c));
    if (nova) {
        // The key is drawn before the insert because the item rows need it too. RDB$DATABASE has
        // exactly one row, so the generator advances once.
        codigo = readValue(QStringLiteral("select gen_id(g_ordemservico, 1) from RDB$DATABASE")).toInt();
        p.insert(QStringLiteral("OS_CODIGO"), codigo);
        QStringList cols{QStringLiteral("OS_CODIGO")};
        for (const QString& c : kHeaderColumns)
            cols << c;
        // The colon before %2 serves the first name and the separator supplies the others, so
        // columns A and B become "(A, B) values (:A, :B)".
        writeStatement(QStringLiteral("insert into ORDEMSERVICO (%1) values (:%2)")
                           .arg(cols.join(QStringLiteral(", ")), cols.join(QStringLiteral(", :"))),
                       p);
    } else {
        p.insert(QStringLiteral("OS_CODIGO"), codigo);
        QStringList sets;
        for (const QString& c : kHeaderColumns)
            sets << QStringLiteral("%1 = :%1").arg(c);
        writeStatement(
            QStringLiteral("update ORDEMSERVICO set %1 where OS_CODIGO = :OS_CODIGO").arg(sets.join(QStringLiteral(", "))),
            p);
    }

    // Items kept by their key; the ones the user removed go.
    QSet<int> mantidos;
    // For a new order the set stays empty and item keys are ignored, so items that carry keys from
    // elsewhere are inserted as new rows.
    for (const OrderRow& i : os.itens)
        if (!nova && integerOf(i, QStringLiteral("OSI_CODIGO")) > 0)
            mantidos.insert(integerOf(i, QStringLiteral("OSI_CODIGO")));
    if (!nova) {
        const QList<OrderRow> gravados =
            readRows(QStringLiteral("select OSI_CODIGO from ORDEMDESERVICO_ITENS where OS_CODIGO = :K"),
                     {{QStringLiteral("K"), codigo}});
        // With 10, 11 and 12 stored and a list of 10, 12 and one item without a key, 11 is deleted
        // here, and the next loop updates 10 and 12 and inserts the last.
        for (const OrderRow& g : gravados) {
            const int k = integerOf(g, QStringLiteral("OSI_CODIGO"));
            if (!mantidos.contains(k))
                writeStatement(QStringLiteral("delete from ORDEMDESERVICO_ITENS where OSI_CODIGO = :K"),
                               {{QStringLiteral("K"), k}});
        }
    }
    for (const OrderRow& i : os.itens) {
        QVariantMap ip = itemParams(i, codigo);
        const int k = integerOf(i, QStringLiteral("OSI_CODIGO"));
        if (!nova && k > 0) {
            ip.insert(QStringLiteral("OSI_CODIGO"), k);
            writeStatement(QStringLiteral("update ORDEMDESERVICO_ITENS set OS_CODIGO = :OS_CODIGO, PR_REGISTRO = "
                                          ":PR_REGISTRO, OSI_STATUS = :OSI_STATUS, MR_CODIGO = :MR_CODIGO, OSI_DT = "
                                          ":OSI_DT, OSI_OBS = :OSI_OBS, OSI_QTDE = :OSI_QTDE, OSI_VALOR = :OSI_VALOR "
                                          "where OSI_CODIGO = :OSI_CODIGO"),
                           ip);
        } else {
            writeStatement(QStringLiteral("insert into ORDEMDESERVICO_ITENS (OS_CODIGO, PR_REGISTRO, OSI_STATUS, "
                                          "MR_CODIGO, OSI_DT, OSI_OBS, OSI_QTDE, OSI_VALOR) values (:OS_CODIGO, "
                                          ":PR_REGISTRO, :OSI_STATUS, :MR_CODIGO, :OSI_DT, :OSI_OBS, :OSI_QTDE, "
                                          ":OSI_VALOR)"),
                           ip);
        }
    }
    // The commit must stay last: an exception from any statement above skips it, so header and
    // items are stored together or not at all.
    work.commit();
    return codigo;
}

void ServiceOrders::excluir(int codigo)
{
    db::UnitOfWork work;
    // Items go before the order they refer to, so that no item row is left pointing at a deleted
    // order.
    writeStatement(QStringLiteral("delete from ORDEMDESERVICO_ITENS where OS_CODIGO = :K"),
                   {{QStringLiteral("K"), codigo}});
    writeStatement(QStringLiteral("delete from ORDEMSERVICO where OS_CODIGO = :K"), {{QStringLiteral("K"), codigo}});
    work.commit();
}

QList<OrderRow> ServiceOrders::motivos()
{
    return readRows(QStringLiteral("select MR_CODIGO, MR_DESCR from MOTIVO_REPROVACAO order by MR_CODIGO"));
}

std::optional<QString> ServiceOrders::motivo(int codigo)
{
    const OrderRow r = readRow(QStringLiteral("select MR_DESCR from MOTIVO_REPROVACAO where MR_CODIGO = :mr_codigo"),
                               {{QStringLiteral("mr_codigo"), codigo}});
    if (r.isEmpty())
        return std::nullopt;
    return textOf(r, QStringLiteral("MR_DESCR"));
}

int ServiceOrders::gravarMotivo(int codigo, const QString& descricao)
{
    // Checked before the unit of work opens and before a generator value is spent. The trim serves
    // the test only; the description is stored as typed.
    if (descricao.trimmed().isEmpty())
        throw std::invalid_argument("Descrição de Motivo vazia ou inválida...");
    db::UnitOfWork work;
    // Zero or a negative key means a new reason, whose key is then drawn from its own generator.
    if (codigo <= 0) {
        codigo = readValue(QStringLiteral("select gen_id(G_MOTIVO_REPROVACAO, 1) from RDB$DATABASE")).toInt();
        writeStatement(QStringLiteral("insert into MOTIVO_REPROVACAO (MR_CODIGO, MR_DESCR) values (:K, :D)"),
                       {{QStringLiteral("K"), codigo}, {QStringLiteral("D"), descricao}});
    } else {
        writeStatement(QStringLiteral("update MOTIVO_REPROVACAO set MR_DESCR = :D where MR_CODIGO = :K"),
                       {{QStringLiteral("K"), codigo}, {QStringLiteral("D"), descricao}});
    }
    work.commit();
    return codigo;
}

void ServiceOrders::excluirMotivo(int codigo)
{
    db::UnitOfWork work;
    writeStatement(QStringLiteral("delete from MOTIVO_REPROVACAO where MR_CODIGO = :K"), {{QStringLiteral("K"), codigo}});
    work.commit();
}

OrderRow ServiceOrders::cliente(int cfcodigo)
{
    return readRow(QStringLiteral("select CFCODIGO, CL_FANTASIA, CL_REDUZIDO, CL_RAZAO from CLIENTES where CFCODIGO = :C"),
                   {{QStringLiteral("C"), cfcodigo}});
}

std::optional<QString> ServiceOrders::contato(int cfcodigo, int ccRegistro)
{
    // Both keys must match, so a contact registered under another client gives nullopt.
    const OrderRow r = readRow(QStringLiteral("select CC_NOME from CLICONTATOS where CFCODIGO = :C and CC_REGISTRO = :R"),
                               {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("R"), ccRegistro}});
    if (r.isEmpty())
        return std::nullopt;
    return textOf(r, QStringLiteral("CC_NOME"));
}

std::optional<QString> ServiceOrders::tecnico(int usRegistro)
{
    const OrderRow r = readRow(QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :us_registro"),
                               {{QStringLiteral("us_registro"), usRegistro}});
    if (r.isEmpty())
        return std::nullopt;
    return textOf(r, QStringLiteral("US_NOME"));
}

// Reads the same column that carregar joins to each item as "Servico", here for a single product
// key.
std::optional<QString> ServiceOrders::descricaoProduto(int prRegistro)
{
    const OrderRow r = readRow(QStringLiteral("select PR_DESCRICAO from PRODUTOS where PR_REGISTRO = :pr_registro"),
                               {{QStringLiteral("pr_registro"), prRegistro}});
    if (r.isEmpty())
        return std::nullopt;
    return textOf(r, QStringLiteral("PR_DESCRICAO"));
}

}  // namespace kv::sales
