/*
 * Loads a text file of invoices into the database as one unit of work, so a failure on a late line
 * undoes the earlier invoices too. The file is read and checked in full first; then its lines go
 * one by one to an importer that acts on the record type. Client, product and similar records are
 * written as they come, while the invoice's header, items and titles gather in memory until the
 * next client record, the trailer or the end of the file closes the invoice. Closing writes the
 * invoice first and its titles after it, since they carry its key. The source file is moved to the
 * import folder only after the commit, so trouble there leaves the data stored.
 */
#include "dataexchange/ImportacaoNF.h"

#include "common/FirstValue.h"
#include "common/ImportTextRoutines.h"
#include "dataexchange/ArquivoImportacaoNF.h"
#include "dataexchange/CadastrosImportacaoNF.h"
#include "dataexchange/ChecagemArquivoNF.h"
#include "db/Connection.h"
#include "db/SqlLog.h"
#include "db/StoredProcedure.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/InvoicingServices.h"
#include "platform/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>
#include <optional>
#include <vector>

namespace kv::dataexchange {

// Finds a free number by trying upwards from the highest one stored. With 120 as the highest, 121
// is offered to the procedure; if it answers anything but 0, 122 is offered next, and so on. A
// series with no invoices starts at 1.
int ReservarNumeroNF(const QString& empresa, const QString& serieDada)
{
    // A series that is empty or only blanks is searched and reserved as "1"; any other goes on as
    // given, its blanks included.
    const QString serie = serieDada.trimmed().isEmpty() ? QStringLiteral("1") : serieDada;
    // The highest number of the series, walked down the company's numbers
    // on their descending index (a max() read every invoice of the company,
    // a cost that grew with each one imported).
    const QVariant maior = firstValue(
        QStringLiteral("select first 1 NF_NUMERO from NOTASAIDA where CECODEMP = :E and NF_SERIE = :S and "
                       "NF_NUMERO is not null order by CECODEMP desc, NF_NUMERO desc"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("S"), serie}});
    int numero = maior.isNull() ? 1 : maior.toInt() + 1;
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_SEQUENCIA"));
    for (;; ++numero) {
        sp.setParam(QStringLiteral("PCECODEMP"), empresa);
        sp.setParam(QStringLiteral("PSERIE"), serie);
        sp.setParam(QStringLiteral("PNF_NUMERO"), numero);
        sp.setParam(QStringLiteral("PNF_STATUS"), QStringLiteral("1"));
        // Zero is the only answer that ends the loop, so a number refused by the procedure is
        // never returned.
        if (sp.execute().value(QStringLiteral("RNUMERO")).toInt() == 0)
            return numero;
    }
}

namespace {

// A title waits here because it can be written only after the invoice, whose key it carries.
struct TituloNF {
    int linha = 0;  // its record 33
    QString duplicata;
    Decimal valor;
    QDate vencimento;
};

// The invoice being read: the import's data module holds its header and
// items until the invoice's records end, when it is written as the save
// writes it.
struct NotaEmImportacao {
    // Not owned: it points at the importer's one module. Null means that no invoice is open, which
    // is what terminarNota tests.
    invoicing::TdmNotaSaida* dm = nullptr;
    // 0 when the code is not in the table.
    int natureza = 0;
    QString codigoNatureza;
    int operacao = 0;
    // "E" or "S", set from field 9 of the header; it chooses which unit field the items take.
    QString direcao;
    QDate emissao;
    // Running sums of the items' amounts, which totais puts in the header; the items must
    // therefore come before the totals record.
    Decimal pis, cofins;
    QList<TituloNF> titulos;
    int linha = 0;  // its header's record 30
};

// A failure of the database while writing what a line gave names that line,
// not the one being read when the invoice's records ended.
[[noreturn]] void falhaNaLinha(int linha, int tipo, const std::exception& e)
{
    // Throwing ErroImportacaoNF matters: the outer handler shows its message as it is, whereas
    // another exception would get the line being read put before it, by then often one of the next
    // client.
    throw ErroImportacaoNF(QString::fromUtf8("Linha: %1. Tipo de registro: %2.\r").arg(linha).arg(tipo) +
                           QString::fromUtf8(e.what()));
}

// The items' columns and the fields and notations they come from.
enum class FormaItem { Texto, Dec2, Dec4 };
// One column to fill: the field's position in the record, counted with the record type as 0, the
// column's name, and whether it is stored as text or read as a number with 2 or 4 implied
// decimals.
struct ColunaItem {
    int campo;
    const char* coluna;
    FormaItem forma;
};
// The order of the entries carries no meaning, but the positions do. Fields 33 to 35 are left out
// because an empty value there gets a default, which item supplies itself.
const ColunaItem kColunasItem[] = {
    {11, "IT_QUANTIDADE", FormaItem::Dec4},   {12, "IT_VLRUNITARIO", FormaItem::Dec4},
    {13, "IT_ALQDESCONTO", FormaItem::Dec2},  {14, "IT_VLRDESCONTO", FormaItem::Dec2},
    {15, "IT_VLRSUBTOTAL", FormaItem::Dec2},  {16, "IT_VLRFRETE", FormaItem::Dec2},
    {18, "IT_RTICMS", FormaItem::Texto},      {20, "IT_RTIPI", FormaItem::Texto},
    {21, "IT_ALQREDICMS", FormaItem::Dec4},   {22, "IT_VLRBASEICMS", FormaItem::Dec2},
    {23, "IT_ALQICMS", FormaItem::Dec4},      {24, "IT_VLRICMS", FormaItem::Dec2},
    {25, "IT_ALQIPI", FormaItem::Dec4},       {26, "IT_VLRIPI", FormaItem::Dec2},
    {27, "IT_VLRTOTAL", FormaItem::Dec2},     {28, "IT_RTICMSTIPO", FormaItem::Texto},
    {29, "IT_ALQIVA", FormaItem::Dec4},       {30, "IT_VLRBASESUBS", FormaItem::Dec2},
    {31, "IT_VLRICMSSUBS", FormaItem::Dec2},  {32, "IT_VLRRETIDA", FormaItem::Dec2},
    {36, "IT_VLRSEGURO", FormaItem::Dec2},    {37, "IT_ALQSUBSICMS", FormaItem::Dec4},
    {38, "IR_ALQPIS", FormaItem::Dec4},       {39, "IT_ALQCOFINS", FormaItem::Dec4},
    {40, "IT_VLRPIS", FormaItem::Dec2},       {41, "IT_VLRCOFINS", FormaItem::Dec2},
    {42, "IT_BASEPIS", FormaItem::Dec2},      {43, "IT_BASECOFINS", FormaItem::Dec2},
};

// Keeps what one line leaves for the next: the issuer from record 10, the client from record 20,
// the open invoice, and the rows already looked up. One object serves one file, and its lines must
// be given in file order.
class ImportacaoNF {
public:
    ImportacaoNF(const PedidoImportacaoNF& pedido, ResultadoImportacaoNF& resultado)
        : pedido_(pedido), resultado_(resultado)
    {
    }

    // Handles one line. The unit of work is passed on only by records 20 and 90, the two that
    // close an invoice; the others write through their own routines or fill the open invoice.
    void ler(const LinhaImportacaoNF& l, db::UnitOfWork& work)
    {
        // Set before anything else, so that field positions and the caller's error text name this
        // line even when its own handling fails.
        linha_ = &l;
        const QStringList& f = l.campos;
        switch (l.tipo()) {
        case 10:
            // The issuer holds separate company codes for invoices, clients and products, and the
            // later records use them, so it has to be read first.
            emitente_ = LerEmitenteNF(f.value(1));
            break;
        case 20:
            // The open invoice must be closed before cliente_ changes, because its titles are
            // written with cliente_. In the order 20 (A), 30, 31, 33, 20 (B), closing after the
            // assignment would give A's titles to B.
            terminarNota(work);
            pulando_ = false;
            cliente_ = GravarClienteNF(f, emitente_.empresaClientes, &leituras_);
            break;
        case 21: GravarEnderecoEntregaNF(f, cliente_); break;
        case 22: GravarVendedorNF(f, l.numero, emitente_.empresa); break;
        case 30: cabecalho(f); break;
        case 31:
        case 32:
        case 33:
        case 40:
            // An invoice found already stored has no open module, so its items, totals, titles and
            // carrier must not reach the methods below, which use nota_.dm. They are only listed
            // in the report.
            if (pulando_) {
                resultado_.detalhes << QString::fromUtf8("Linha %1 (tipo de registro %2) ignorada: a nota fiscal já "
                                                         "foi importada.")
                                           .arg(l.numero)
                                           .arg(l.tipo());
                break;
            }
            if (l.tipo() == 31)
                item(f);
            else if (l.tipo() == 32)
                totais(f);
            else if (l.tipo() == 33)
                titulo(f);
            else
                transportadora(f);
            break;
        case 90:
            terminarNota(work);
            trailer_ = QStringLiteral("Importação concluida com sucesso. ") + f.value(1) +
                       QStringLiteral(" linhas informadas. ") + QLatin1Char('\r') + QString::number(l.numero - 1) +
                       QStringLiteral("linhas reais no arquivo.");
            break;
        // Other record types are passed over without a message.
        default: break;
        }
    }

    // Writes the open invoice and its titles, then leaves nothing open. It is called at a new
    // client, at the trailer and once more after the last line.
    void terminarNota(db::UnitOfWork& work)
    {
        // Makes a repeated call harmless: after a trailer, the call at the end of the file finds
        // no invoice and returns.
        if (!nota_.dm)
            return;
        db::DataSet& h = nota_.dm->QuNfSaida;
        nota_.dm->editarCabecalho();
        const int parcelas = int(nota_.titulos.size());
        // Three titles look for the lowest code among the forms with three instalments. When there
        // is none, or it is code "1", the header keeps the form 1 given by cabecalho; an empty
        // answer is remembered too, so it is not asked again.
        if (parcelas > 0) {
            // The payment form of as many instalments, when it is not the first one.
            auto it = formas_.constFind(parcelas);
            if (it == formas_.cend())
                it = formas_.insert(
                    parcelas,
                    firstRow(QStringLiteral("select first 1 FO_REGISTRO, FO_CODIGO from FORMAPAGTO where "
                                            "FO_QTDPARCELAS = :Q order by FO_CODIGO"),
                             {{QStringLiteral("Q"), parcelas}}));
            const QVariantMap& forma = *it;
            if (!forma.isEmpty() && forma.value(QStringLiteral("FO_CODIGO")).toString().trimmed() != QLatin1String("1"))
                h.setValue(QStringLiteral("FO_REGISTRO"), forma.value(QStringLiteral("FO_REGISTRO")));
        }
        try {
            nota_.dm->AplicarNota(work);
        } catch (const ErroImportacaoNF&) {
            // These already carry their own message and pass unchanged; the handler below would
            // put a second line number before it.
            throw;
        } catch (const std::exception& e) {
            // The header's line is named because the invoice is written while a later line is
            // being read.
            falhaNaLinha(nota_.linha, 30, e);
        }
        // The key is taken after the invoice is applied and handed to the titles, which store it
        // as their invoice.
        const int registro = nota_.dm->registroNota();
        gravarTitulos(registro);
        // With several invoices in the file, the last one written stays here.
        resultado_.RegistroImportado = registro;
        ++resultado_.notas;
        // The next invoice is added to the same module, as the invoice form
        // adds one after a save: what this one wrote is marked stored now,
        // since the file is written whole or not at all (a failure later
        // rolls the unit back and the module goes with the import).
        nota_.dm->QuNfSaida.commitUpdates();
        // A set that was not opened for this invoice has nothing to mark.
        for (db::DataSet* itens : {&nota_.dm->cdsNfItens, &nota_.dm->cdsNfItensServ, &nota_.dm->cdsNfItensRemessa})
            if (itens->isOpen())
                itens->commitUpdates();
        // Clears the pointer, the sums and the titles, so none of them reach the next invoice; the
        // module itself stays in modulo_.
        nota_ = NotaEmImportacao{};
    }

    const QString& trailer() const { return trailer_; }
    const LinhaImportacaoNF* linha() const { return linha_; }

private:
    // Builds the position used in error messages from the current line, so it can be called only
    // once ler has set linha_.
    PosicaoCampoNF onde(int campo, const char* nome = "") const
    {
        return {linha_->numero, linha_->tipo(), campo, QString::fromUtf8(nome)};
    }

    static QString campo(const QStringList& f, int i) { return f.value(i); }
    // False both for a field beyond the record's end and for an empty one; campo gives an empty
    // string for both. Code that must tell the two apart compares with f.size().
    static bool tem(const QStringList& f, int i) { return i < f.size() && !f[i].isEmpty(); }

    // The import writes no nature of operation, and its unit reads one
    // snapshot: a code's key read once holds for the whole file (every item
    // asks it again).
    int chaveNatureza(const QString& codigo)
    {
        if (const auto it = naturezas_.constFind(codigo); it != naturezas_.cend())
            return *it;
        // A code that is not found turns into 0, and that 0 is cached like a real key, so an
        // unknown code costs one query.
        const int chave =
            firstValue(QStringLiteral("select first 1 NO_REGISTRO from NATUREZAOPE where NO_CODIGO = :C"),
                       {{QStringLiteral("C"), codigo}})
                .toInt();
        naturezas_.insert(codigo, chave);
        return chave;
    }

    // Works as chaveNatureza does, with 0 for a code that is not found.
    int chaveOperacao(const QString& codigo)
    {
        if (const auto it = operacoes_.constFind(codigo); it != operacoes_.cend())
            return *it;
        const int chave =
            firstValue(QStringLiteral("select first 1 OD_REGISTRO from OPSAIDA where OD_CODIGO = :C"),
                       {{QStringLiteral("C"), codigo}})
                .toInt();
        operacoes_.insert(codigo, chave);
        return chave;
    }

    // Opens a new invoice from record 30, or marks it as skipped. It relies on the issuer and the
    // client read before it, and fills only the header; nothing of the invoice is stored until
    // terminarNota.
    void cabecalho(const QStringList& f)
    {
        const QString serie = campo(f, 3);
        const QString numeroOrigem = campo(f, 4);
        // An empty number or nine zeros means there is no number to look for, so the duplicate
        // query is not run and the record is taken as a new invoice.
        if (!numeroOrigem.isEmpty() && numeroOrigem != QLatin1String("000000000") &&
            firstValue(QStringLiteral("select first 1 1 from NOTASAIDA where NF_NUMERO = :N and CECODEMP = :E and "
                                      "NF_SERIE = :S"),
                       {{QStringLiteral("N"), LerInteiroNF(numeroOrigem, onde(4, "Número"))},
                        {QStringLiteral("E"), emitente_.empresa},
                        {QStringLiteral("S"), serie}})
                .isValid()) {
            // Returning here leaves nota_.dm as terminarNota left it, null, and ler keeps this
            // invoice's later records away until a new client or header clears the flag.
            pulando_ = true;
            resultado_.detalhes << QString::fromUtf8("Linha %1: nota fiscal %2 série %3 já importada; seus registros "
                                                     "foram ignorados.")
                                       .arg(linha_->numero)
                                       .arg(numeroOrigem, serie);
            return;
        }
        pulando_ = false;
        NotaEmImportacao& n = nota_;
        n = NotaEmImportacao{};
        n.linha = linha_->numero;
        // Created at the first invoice that is really imported, then reused. Its item lookups
        // share the importer's cache, so what one invoice reads serves the next.
        if (!modulo_) {
            modulo_ = std::make_unique<invoicing::TdmNotaSaida>();
            modulo_->formulario.usuario = pedido_.usuario;
            modulo_->leiturasItens = &leituras_.itens;
        }
        n.dm = modulo_.get();
        invoicing::TdmNotaSaida& dm = *n.dm;
        dm.NovaNota();
        db::DataSet& h = dm.QuNfSaida;
        n.codigoNatureza = campo(f, 2);
        n.natureza = chaveNatureza(n.codigoNatureza);
        // The issue date also goes to the titles, so it is kept beside the header.
        n.emissao = LerDataNF(campo(f, 7), onde(7, "Data de emissão"));
        const QDate saida = LerDataNF(campo(f, 8), onde(8, "Data de Saída ou entrada"));
        // An empty operation gives 0 without a query.
        n.operacao = campo(f, 6).isEmpty() ? 0 : chaveOperacao(campo(f, 6));
        const QString tipo = campo(f, 9);
        // Any value but "0" counts as outgoing here, an empty one included, whereas the two
        // columns further down are written only for an explicit "0" or "1".
        n.direcao = tipo == QLatin1String("0") ? QStringLiteral("E") : QStringLiteral("S");

        h.setValue(QStringLiteral("CECODEMP"), emitente_.empresa);
        // The invoice gets the next free number of the series; the number in the file serves only
        // for the duplicate search above.
        h.setValue(QStringLiteral("NF_NUMERO"), ReservarNumeroNF(emitente_.empresa, serie));
        h.setValue(QStringLiteral("CFCODIGO"), cliente_);
        h.setValue(QStringLiteral("NF_SERIE"), serie);
        h.setValue(QStringLiteral("NO_REGISTRO"), n.natureza);
        // A starting value that terminarNota replaces when the number of titles points to another
        // payment form.
        h.setValue(QStringLiteral("FO_REGISTRO"), 1);
        h.setValue(QStringLiteral("OD_REGISTRO"), n.operacao);
        h.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(n.emissao, QTime(0, 0)));
        // Without a valid exit date the issue date is stored, both at midnight.
        h.setValue(QStringLiteral("NF_DTASAIDA"), QDateTime(saida.isValid() ? saida : n.emissao, QTime(0, 0)));
        h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
        if (tipo == QLatin1String("0") || tipo == QLatin1String("1")) {
            h.setValue(QStringLiteral("NF_ENTRADA"), tipo == QLatin1String("0") ? QStringLiteral("S") : QStringLiteral("N"));
            h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"),
                       tipo == QLatin1String("0") ? QStringLiteral("F") : QStringLiteral("C"));
        }
        // File codes to stored letters. A code outside these tables leaves its column as the new
        // invoice had it.
        static const QHash<QString, QString> transportes{
            {QStringLiteral("1"), QStringLiteral("R")}, {QStringLiteral("2"), QStringLiteral("A")},
            {QStringLiteral("3"), QStringLiteral("F")}, {QStringLiteral("4"), QStringLiteral("N")}};
        static const QHash<QString, QString> fretes{{QStringLiteral("1"), QStringLiteral("N")},
                                                    {QStringLiteral("2"), QStringLiteral("S")}};
        if (transportes.contains(campo(f, 10)))
            h.setValue(QStringLiteral("NF_TRANSPORTE"), transportes.value(campo(f, 10)));
        if (fretes.contains(campo(f, 11)))
            h.setValue(QStringLiteral("NF_FRETE"), fretes.value(campo(f, 11)));
        h.setValue(QStringLiteral("ANTT"), campo(f, 12));
        h.setValue(QStringLiteral("NF_VEICMUNICIPIO"), campo(f, 13));
        h.setValue(QStringLiteral("NF_VEICULOUF"), campo(f, 14));
        h.setValue(QStringLiteral("NF_PLACA"), campo(f, 15));
        // A blank volume count stores no value.
        if (tem(f, 16))
            h.setValue(QStringLiteral("NF_QUANTIDADE1"), LerNumeroNF(campo(f, 16), onde(16, "Quantidade")));
        h.setValue(QStringLiteral("NF_ESPESIE1"), campo(f, 17));
        h.setValue(QStringLiteral("NF_MARCA1"), campo(f, 18));
        h.setValue(QStringLiteral("NF_NUMERO1"), campo(f, 19));
        // Weights are read with three implied decimals, unlike the amounts, which have two.
        h.setValue(QStringLiteral("NF_PESOLIQ1"), LerDecimalImplicitoNF(campo(f, 20), 3, onde(20, "Líquido")));
        h.setValue(QStringLiteral("NF_PESOBRUTO1"), LerDecimalImplicitoNF(campo(f, 21), 3, onde(21, "Bruto")));
        h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
        const QString emissaoTipo = campo(f, 22);
        // One field drives two flags: "2" sets this one, "3" sets the adjustment flag, and any
        // other value leaves both at "N".
        h.setValue(QStringLiteral("NF_COMPLEMENTAR"),
                   emissaoTipo == QLatin1String("2") ? QStringLiteral("S") : QStringLiteral("N"));
        h.setValue(QStringLiteral("NF_AJUSTE"), emissaoTipo == QLatin1String("3") ? QStringLiteral("S") : QStringLiteral("N"));
        h.setValue(QStringLiteral("NF_LOCEMBARQUE"), campo(f, 23));
        h.setValue(QStringLiteral("NF_UFEMBARQUE"), campo(f, 24));
        // The test is on the record's length, not on the content: an order number that is present
        // but empty is still written, and a shorter record leaves the column alone.
        if (f.size() > 25)
            h.setValue(QStringLiteral("NF_NUMEROPEDIDO"), campo(f, 25));
        // The sellers were checked to exist before anything was written.
        for (int s = 0; s < 4; ++s) {
            // Seller and commission come in pairs: 26 and 27 for the first seller, 28 and 29 for
            // the second, up to 32 and 33 for the fourth.
            const int codigoCampo = 26 + 2 * s;
            const QString nome = QStringLiteral("Vendedor %1").arg(s + 1);
            const int chave = tem(f, codigoCampo)
                                  ? ChaveVendedorNF(LerInteiroNF(campo(f, codigoCampo), {linha_->numero, 30, codigoCampo, nome}),
                                                    emitente_.empresa)
                                  : 0;
            // The first seller's column has no number, so the names run VE_REGISTRO, VE_REGISTRO2,
            // VE_REGISTRO3, VE_REGISTRO4, while the commission columns are numbered from 1.
            const QString coluna = s == 0 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(s + 1);
            // A missing first seller is stored as null, a missing second to fourth as 0.
            h.setValue(coluna, s == 0 && chave == 0 ? QVariant() : QVariant(chave));
            h.setValue(QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(s + 1),
                       LerDecimalImplicitoNF(campo(f, codigoCampo + 1), 2, onde(codigoCampo + 1, "Comissão")));
        }
    }

    // Adds one item to the open invoice. The product is written first because the item refers to
    // its key.
    void item(const QStringList& f)
    {
        NotaEmImportacao& n = nota_;
        invoicing::TdmNotaSaida& dm = *n.dm;
        const int produto = GravarProdutoNF(f, emitente_.empresaProdutos, &leituras_);
        db::DataSet& it = dm.cdsNfItens;
        // The module is shared by the file's items, so these three are set again before the row is
        // added; otherwise they would still hold the values of the item before.
        dm.valoresAnteriores = invoicing::ValoresAnterioresItem{};
        dm.CfopItem = campo(f, 1);
        dm.TipoTributacaoItem = 0;
        it.append();
        it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("N"));
        it.setValue(QStringLiteral("IT_TIPOPRODUTO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("PR_REGISTRO"), produto);
        it.setValue(QStringLiteral("NO_REGISTRO"), chaveNatureza(campo(f, 1)));
        it.setValue(QStringLiteral("IT_PRODUTO"), campo(f, 2));
        it.setValue(QStringLiteral("IT_DESCRICAO"), campo(f, 4));
        // The record brings two units: field 9 is used for an incoming invoice, field 10 for an
        // outgoing one.
        it.setValue(QStringLiteral("IT_UNIDADE"), n.direcao == QLatin1String("E") ? campo(f, 9) : campo(f, 10));
        for (const ColunaItem& c : kColunasItem) {
            // A record may end early; the columns past its end stay untouched instead of being
            // written as zero or empty text.
            if (c.campo >= f.size())
                continue;
            const QString coluna = QString::fromLatin1(c.coluna);
            if (c.forma == FormaItem::Texto)
                it.setValue(coluna, campo(f, c.campo));
            else
                it.setValue(coluna, LerDecimalImplicitoNF(campo(f, c.campo), c.forma == FormaItem::Dec2 ? 2 : 4,
                                                          onde(c.campo, c.coluna)));
        }
        // Three cases: a value is stored as it is, a field present but empty becomes "99", and a
        // field beyond the record's end is not written.
        for (const auto& [c, coluna] : {std::pair{33, "RTP_CODIGO_PIS"}, std::pair{34, "RTP_CODIGO_COFINS"}})
            if (c < f.size())
                it.setValue(QString::fromLatin1(coluna), tem(f, c) ? campo(f, c) : QStringLiteral("99"));
        // The division follows the same pattern, with the issuer's client company as the default
        // for an empty field.
        if (f.size() > 35)
            it.setValue(QStringLiteral("DV_REGISTRO"),
                        tem(f, 35) ? LerInteiroNF(campo(f, 35), onde(35, "DIVISAO")) : emitente_.empresaClientes.toInt());
        it.post();
        // The amounts already stored in the item are also added up for the header: items of 1.20
        // and 0.35 give 1.55 there.
        if (f.size() > 40)
            n.pis += LerDecimalImplicitoNF(campo(f, 40), 2, onde(40, "PIS"));
        if (f.size() > 41)
            n.cofins += LerDecimalImplicitoNF(campo(f, 41), 2, onde(41, "COFINS"));
    }

    // Fills the header's totals from record 32. The amounts come from the file, except PIS and
    // COFINS, which are the sums gathered from the items, and the retained amount, which is worked
    // out here.
    void totais(const QStringList& f)
    {
        NotaEmImportacao& n = nota_;
        invoicing::TdmNotaSaida& dm = *n.dm;
        // The summary of the invoice's nature over its items, as the invoice
        // form rebuilds it, written with the invoice.
        dm.atualiza_tributacao(n.natureza, n.codigoNatureza);
        // The fields read through this have two implied decimals; errors give the field's number
        // without a name.
        const auto d = [&](int c) { return LerDecimalImplicitoNF(campo(f, c), 2, onde(c)); };
        dm.editarCabecalho();
        db::DataSet& h = dm.QuNfSaida;
        const Decimal icms = d(2), st = d(4);
        h.setValue(QStringLiteral("NF_VLRBASEICMS_CALC"), d(1));
        h.setValue(QStringLiteral("NF_VLRBASEICMS"), d(1));
        h.setValue(QStringLiteral("NF_VLRICMS"), icms);
        h.setValue(QStringLiteral("NF_VLRICMS_CALC"), icms);
        h.setValue(QStringLiteral("NF_VLRBASESUBTRIB"), d(3));
        h.setValue(QStringLiteral("NF_VLRSUBSICMS"), st);
        // The difference is used unless it is negative: 130 against an ICMS of 100 gives 30, equal
        // amounts give 0, and 40 against 100 gives 40, the substitution amount itself.
        h.setValue(QStringLiteral("NF_VLRRETIDO"), (st - icms).sign() >= 0 ? st - icms : st);
        h.setValue(QStringLiteral("NF_VLRPIS"), n.pis.rounded(2));
        h.setValue(QStringLiteral("NF_VLRCOFINS"), n.cofins.rounded(2));
        h.setValue(QStringLiteral("NF_VLRSUBTOTAL"), d(5));
        h.setValue(QStringLiteral("NF_VLRFRETE"), d(6));
        h.setValue(QStringLiteral("NF_VLRSEGURO"), d(7));
        h.setValue(QStringLiteral("NF_VLRDESCNOTA"), d(8));
        h.setValue(QStringLiteral("NF_VLRIPI"), d(9));
        h.setValue(QStringLiteral("NF_VLROUTRASDESP"), d(10));
        h.setValue(QStringLiteral("NF_VLRTOTALNF"), d(11));
        h.setValue(QStringLiteral("NF_VLRISS"), d(14));
        const QString observacoes = campo(f, 15);
        // The note is cut into lines of 40 characters: 90 characters fill 40, 40 and 10, and the
        // last two lines are not written. Text after the 200th character is not stored in these
        // columns.
        for (int i = 0; i < 5; ++i) {
            const QString parte = observacoes.mid(i * 40, 40);
            if (!parte.isEmpty())
                h.setValue(QStringLiteral("NF_CARIMBO1LINHA%1").arg(i + 1), parte);
        }
        if (tem(f, 16))
            h.setValue(QStringLiteral("NF_DADOSADICIONAIS"), campo(f, 16));
    }

    void titulo(const QStringList& f)
    {
        // Twelve zeros mean there is no title. Leaving it out also keeps it from the instalment
        // count, which decides the payment form and the total number of parcels.
        if (campo(f, 1) == QLatin1String("000000000000"))
            return;
        nota_.titulos.append({linha_->numero, campo(f, 1), LerDecimalImplicitoNF(campo(f, 2), 2, onde(2, "Valor")),
                              LerDataNF(campo(f, 6), onde(6, "Vencimento"))});
    }

    void transportadora(const QStringList& f)
    {
        const int chave = GravarTransportadoraNF(f, &leituras_);
        // With a key of 0 the header keeps the carrier it had.
        if (chave != 0) {
            nota_.dm->editarCabecalho();
            nota_.dm->QuNfSaida.setValue(QStringLiteral("TR_REGISTRO"), chave);
        }
    }

    // The invoice's titles, each with its revenue line (the operation's
    // revenue code in six digits, as every title writer keeps it), through
    // the receivables' title service inside the unit.
    void gravarTitulos(int registro)
    {
        if (nota_.titulos.isEmpty())
            return;
        // The key holds both values the query depends on, so a change of issuer within the file
        // cannot pick up another company's revenue code.
        const std::pair<int, QString> chaveReceita{nota_.operacao, emitente_.empresa};
        auto lida = receitas_.constFind(chaveReceita);
        // A revenue code that is not found is cached as an invalid value; the title's line then
        // goes out with an empty code.
        if (lida == receitas_.cend())
            lida = receitas_.insert(
                chaveReceita,
                firstValue(QStringLiteral("select first 1 R.RECEITA from OPSAIDA O join SP_VW_RECEITAS R on "
                                          "R.RE_REGISTRO = O.RE_REGISTRO where O.OD_REGISTRO = :O and O.CECODEMP = :E"),
                           {{QStringLiteral("O"), nota_.operacao}, {QStringLiteral("E"), emitente_.empresa}}));
        const QVariant receita = *lida;
        // One object writes the invoice's titles in turn: the fields set here are common to them,
        // and those in the loop must be set again for each title.
        finance::receivables::TIncluiContasAReceber t;
        t.Empresa = emitente_.empresa;
        t.Cliente = cliente_;
        t.NotaFiscal = registro;
        t.DataEmissao = nota_.emissao;
        t.Pendente = QStringLiteral("N");
        t.Baixado = QStringLiteral("N");
        t.TotalParcelas = int(nota_.titulos.size());
        int parcela = 0;
        for (const TituloNF& ti : nota_.titulos) {
            t.Registro = 0;
            // Parcels are numbered in the order of the file, so three titles become 1, 2 and 3 of
            // 3, whatever their due dates.
            t.Parcela = ++parcela;
            t.Duplicata = ti.duplicata;
            t.DataVencimento = ti.vencimento;
            t.ValorTitulo = ti.valor;
            t.ValorTotal = ti.valor;
            t.MontarTitulo();
            t.Item = 1;
            t.ItemDescricao = QStringLiteral("DUPLICATAS A RECEBER");
            t.ItemValorOriginal = Decimal();
            t.ItemReceita = receita.isValid() ? receita.toString() : QString();
            t.ItemRegistroReceita = 0;
            t.ItemValorIPI = Decimal();
            t.ItemVencimentoOriginal = ti.vencimento;
            t.ItemBaixa = QStringLiteral("N");
            t.IncluirItem();
            bool gravado = false;
            try {
                // Failure can come as an exception or as false with the text in Erro. Both end as
                // an error naming the title's own line, which stops the import and undoes the
                // file.
                gravado = t.Gravar();
            } catch (const std::exception& e) {
                falhaNaLinha(ti.linha, 33, e);
            }
            if (!gravado)
                falhaNaLinha(ti.linha, 33, std::runtime_error(t.Erro.toStdString()));
        }
    }

    // References to the caller's objects, which must outlive the importer.
    const PedidoImportacaoNF& pedido_;
    ResultadoImportacaoNF& resultado_;
    // Points into the caller's list of lines, which must not change during the import; null until
    // the first line is read.
    const LinhaImportacaoNF* linha_ = nullptr;
    EmitenteNF emitente_;
    // Key of the client in the latest record 20, used by the delivery address, the header and the
    // titles.
    int cliente_ = 0;
    bool pulando_ = false;
    NotaEmImportacao nota_;
    // The file's invoices, one after another (its units' callbacks hold it:
    // it lives as long as the import).
    std::unique_ptr<invoicing::TdmNotaSaida> modulo_;
    QHash<QString, int> naturezas_;  // code -> key, see chaveNatureza
    // The same for the other rows the import reads and never writes: the
    // operations by code, the payment forms by instalments, the operations'
    // revenue codes.
    QHash<QString, int> operacoes_;
    QHash<int, QVariantMap> formas_;
    QHash<std::pair<int, QString>, QVariant> receitas_;
    LeiturasImportacaoNF leituras_;  // the registers' rows read in the unit, see GravarClienteNF
    QString trailer_;
};

// The file into the company's import folder (the file's own folder when the
// company names none) as "Importados/Importado - <name>"; the copy refuses to
// overwrite, and a failure keeps the file where it is.
QString arquivar(const QString& arquivo, const QString& empresa)
{
    QString pasta = invoicing::linhaConfiguracao(empresa).value(QStringLiteral("CO_CAMINHO_IMPORTACAO")).toString().trimmed();
    if (pasta.isEmpty())
        pasta = QFileInfo(arquivo).absolutePath();
    const QString destinoPasta = QDir(pasta).filePath(QStringLiteral("Importados"));
    // The result is not tested here: if the folder cannot be made, the copy below fails and
    // reports it.
    QDir().mkpath(destinoPasta);
    const QString nome = QFileInfo(arquivo).fileName();
    const QString destino = QDir(destinoPasta).filePath(nome);
    // The original is removed only after this succeeds. On failure the user is told and an empty
    // path is returned.
    if (!QFile::copy(arquivo, destino)) {
        MessageService::error(invoicing::legendaModulo(), QStringLiteral("Erro ao copiar: ") +
                                                              QDir::toNativeSeparators(arquivo) +
                                                              QStringLiteral(" para : ") +
                                                              QDir::toNativeSeparators(destino));
        return {};
    }
    MarcarArquivoImportado(destino);
    QFile::remove(arquivo);
    // The copy was made under the plain name; the path returned has the prefix that marks an
    // imported file.
    return QDir(destinoPasta).filePath(QStringLiteral("Importado - ") + nome);
}

}  // namespace

// Runs the whole import and reports to the user through messages and the result; standard
// exceptions from reading, checking and writing are caught here. The importado flag becomes true
// only after the commit.
ResultadoImportacaoNF ImportarNotasFiscaisNF(const PedidoImportacaoNF& pedido)
{
    // The statements carry clients' names and documents: none goes to the SQL log.
    db::SqlLog::Off semLogPrincipal(QString::fromLatin1(db::kMainConnection));
    db::SqlLog::Off semLogSegunda(QString::fromLatin1(db::kSecondConnection));
    ResultadoImportacaoNF r;
    r.detalhes << QStringLiteral("Campos vazios no arquivo:") << QString();
    const QString legenda = invoicing::legendaModulo();

    QList<LinhaImportacaoNF> linhas;
    try {
        linhas = LerArquivoImportacaoNF(pedido.arquivo);
        // The whole list is checked before a unit of work is opened, so a fault found here ends
        // the import with nothing written.
        const ResultadoChecagemNF checagem = ChecarArquivoImportacaoNF(linhas);
        r.detalhes << checagem.detalhes;
        if (const auto& f = checagem.falha) {
            MensagemErroImportacao(f->tipoMensagem, f->campo, f->linha, QString::number(f->tipo),
                                   QString::number(f->posicao), f->cadastro);
            return r;
        }
    } catch (const ErroImportacaoNF& e) {
        r.detalhes << e.mensagem();
        MessageService::error(legenda, e.mensagem() + QString::fromUtf8("\rA importação será cancelada."));
        return r;
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
        return r;
    }

    // Declared outside the try block so that it outlives the unit of work, whose callbacks use its
    // module, and so that the handler can still ask which line was being read.
    ImportacaoNF importacao(pedido, r);
    try {
        db::UnitOfWork work;
        // The file's lines ask the same few questions (the client, the
        // product, the nature, the next keys) again for every invoice, all
        // in the import's one transaction: each select is prepared once.
        db::PreparedReads leituras;
        const int total = int(linhas.size());
        for (int i = 0; i < total; ++i) {
            importacao.ler(linhas[i], work);
            if (pedido.progresso)
                pedido.progresso(i + 1, total);
        }
        // Closes the last invoice when no trailer has done it; without this call such a file would
        // lose it.
        importacao.terminarNota(work);
        // The only commit of the import: leaving the block by an exception before this point drops
        // what was written.
        work.commit();
    } catch (const std::exception& e) {
        const ErroImportacaoNF* nf = dynamic_cast<const ErroImportacaoNF*>(&e);
        QString texto = nf ? nf->mensagem() : QString::fromUtf8(e.what());
        // Only errors without a position of their own get the current line put before them. There
        // is no line yet if opening the unit itself failed.
        if (const LinhaImportacaoNF* l = importacao.linha(); l && !nf)
            texto = QString::fromUtf8("Linha: %1. Tipo de registro: %2.\r").arg(l->numero).arg(l->tipo()) + texto;
        r.detalhes << texto;
        // The importer counts invoices as it writes them, before the commit. If the fourth fails,
        // the count stands at 3 although none was kept, so it goes back to 0.
        r.notas = 0;
        r.RegistroImportado = 0;
        MessageService::error(legenda, texto + QString::fromUtf8("\rNada foi importado."));
        return r;
    }
    // Set before archiving, because the data is already stored whatever happens to the file.
    r.importado = true;
    if (!importacao.trailer().isEmpty())
        MessageService::information(legenda, importacao.trailer());
    // An empty path here with importado true means that the invoices are stored but the file
    // stayed in its place.
    r.arquivado = arquivar(pedido.arquivo, pedido.empresa);
    MessageService::information(legenda, QStringLiteral("Arquivo importado com sucesso!"));
    return r;
}

}  // namespace kv::dataexchange
