/*
 * Describes the columns of the configuration row in one static table and derives the other answers
 * from it: lookup by name, the list of shared columns and the test for flags. A row read by
 * linhaDaEmpresa is a map with upper-case column names, which atualizarCompartilhada then walks by
 * the same table to refill the settings record. The layout functions are separate and turn a
 * layout number into proposed item counts and column values, without touching the database.
 */
#include "registries/ConfigurationRecord.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::registries {

namespace {

using Tipo = ConfigurationRecord::Tipo;

// Each entry gives name, type, text length (0 for types other than text), shared mark and tab.
// Names must be in upper case, because linhaDaEmpresa builds upper-case keys and the map lookup in
// atualizarCompartilhada is case-sensitive. A new one-character text column counts as a flag
// unless it is also added to the exceptions in ehFlag. The last four entries carry a tab text that
// ConfiguratorRules::abas does not list.
const ConfigurationRecord::Coluna kColunasConfiguracao[] = {
    {"CO_REGISTRO", Tipo::Inteiro, 0, false, ""},
    {"CECODEMP", Tipo::Texto, 4, false, ""},
    {"CO_JURRECEITA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_MULRECEITA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_CORRECEITA", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_DESRECEITA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_SLDRECEITA", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_JURDESPESA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_MULDESPESA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_CORDESPESA", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_DESDESPESA", Tipo::Inteiro, 0, true, "Financeiro"},
    {"CO_SLDDESPESA", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_TIPOFIXOR", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_TIPOFIXOD", Tipo::Inteiro, 0, false, "Financeiro"},
    {"CO_CARACTER_SUFIXO", Tipo::Texto, 1, true, "Pagar-Receber"},
    {"CO_DEFAULT_TIPO_SUFIXO", Tipo::Texto, 1, false, "Pagar-Receber"},
    {"CO_COMPL_CAMPO_DOCUMENTO", Tipo::Texto, 1, true, "Pagar-Receber"},
    {"CO_ALTERATITULOBAIXADO", Tipo::Texto, 1, true, "Pagar-Receber"},
    {"CO_VALCODBARRA", Tipo::Texto, 1, true, "Pagar-Receber"},
    {"CO_ALTERAR_NUMERO_AVISO", Tipo::Texto, 1, false, "Pagar-Receber"},
    {"TP_REGISTRO_PAGAR", Tipo::Inteiro, 0, true, "Pagar-Receber"},
    {"TP_REGISTRO_RECEBER", Tipo::Inteiro, 0, true, "Pagar-Receber"},
    {"TP_REGISTRO_EMISSAO_CHEQUE", Tipo::Inteiro, 0, true, "Pagar-Receber"},
    {"DS_REGISTROPIS", Tipo::Inteiro, 0, false, "Pagar-Receber"},
    {"DS_REGISTROCOFINS", Tipo::Inteiro, 0, false, "Pagar-Receber"},
    {"DS_REGISTROIRRF", Tipo::Inteiro, 0, false, "Pagar-Receber"},
    {"CO_RECOPIS", Tipo::Texto, 10, false, "Pagar-Receber"},
    {"CO_RECOCOFINS", Tipo::Texto, 10, false, "Pagar-Receber"},
    {"CO_RECOIRRF", Tipo::Texto, 10, false, "Pagar-Receber"},
    {"CFCODIGO_RECO", Tipo::Inteiro, 0, false, "Pagar-Receber"},
    {"CO_GERA_IMP_CPAGAR", Tipo::Texto, 1, false, "Pagar-Receber"},
    {"CO_COMPRASFIN", Tipo::Texto, 1, true, "Compras"},
    {"CO_INAFOR", Tipo::Inteiro, 0, true, "Compras"},
    {"RQ_NUMERO", Tipo::Inteiro, 0, false, "Compras"},
    {"CO_PARTCOTACAO", Tipo::Inteiro, 0, true, "Compras"},
    {"CO_CASASENTRADA", Tipo::Inteiro, 0, true, "Compras"},
    {"CO_PEDIDO", Tipo::Inteiro, 0, true, "Compras"},
    {"CO_PRODFORN", Tipo::Texto, 1, false, "Compras"},
    {"CO_1PEDPORNOTA", Tipo::Texto, 1, true, "Compras"},
    {"CO_LIMITAOBSITEMREQ", Tipo::Texto, 1, true, "Compras"},
    {"FLGCCSP", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_DESC", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_IPI", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_PIS", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_COFINS", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_ICMS", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_ICMSRET", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_SEGURO", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_FRETE", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_OUTROS", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_SISCOMEX", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_II", Tipo::Texto, 1, false, "Compras"},
    {"CO_EST_CAPATASIA", Tipo::Texto, 1, false, "Compras"},
    {"CO_VENDASFIN", Tipo::Texto, 1, true, "Vendas"},
    {"CON_CLI_PELO_VENDEDOR", Tipo::Texto, 1, false, "Vendas"},
    {"CFCODIGO", Tipo::Inteiro, 0, true, "Vendas"},
    {"CO_IPICOMISSAO", Tipo::Texto, 1, true, "Vendas"},
    {"CO_UNDMEDMULTIPLA", Tipo::Texto, 1, true, "Vendas"},
    {"CO_FRETEITEM", Tipo::Texto, 1, false, "Vendas"},
    {"CO_EST_RESERVA_AUTO", Tipo::Texto, 1, false, "Vendas"},
    {"CO_BAIXAAUTOCRECEBER", Tipo::Texto, 1, true, "Vendas"},
    {"SUFIXO_ORCAMENTO", Tipo::Texto, 4, false, "Vendas"},
    {"SUFIXO_PEDIDO", Tipo::Texto, 4, false, "Vendas"},
    {"OS_SUFIXO", Tipo::Texto, 4, false, "Vendas"},
    {"CO_DIASINATIVO", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_TITPED", Tipo::Texto, 25, false, "Vendas"},
    {"CO_PVLOGO", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVENDERECO", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVNUMERO", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVBAIRRO", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVCEP", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVFONE", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVFAX", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVCNPJ", Tipo::Texto, 1, true, "Vendas"},
    {"CO_PVINSCEST", Tipo::Texto, 1, true, "Vendas"},
    {"CO_TITORC", Tipo::Texto, 20, false, "Vendas"},
    {"CO_NUMSEQNOTA", Tipo::Texto, 1, true, "Vendas"},
    {"CO_NFSAIDACARIMBOS", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_CASASSAIDA", Tipo::Inteiro, 0, true, "Vendas"},
    {"CO_SERIEM1", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIEM2", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIEM3", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIEM4", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIES1", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIES2", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIES3", Tipo::Texto, 4, false, "Vendas"},
    {"CO_SERIES4", Tipo::Texto, 4, false, "Vendas"},
    {"CO_CODIGO_LAYOUT_NF", Tipo::Texto, 2, true, "Vendas"},
    {"CO_NFSAIDAITENS_LIMITE", Tipo::Texto, 1, false, "Vendas"},
    {"CO_NFSAIDAITENS", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_LAYOUT_FATURA_LINHA", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_NFSAIDACOL", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_FRETE_PAGO_EMITENTE", Tipo::Texto, 1, true, "Vendas"},
    {"CO_SUGERIR_DT_SAIDA_NF", Tipo::Texto, 1, true, "Vendas"},
    {"NO_REGISTRO", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_CODIGO_LAYOUT_NF_SERVICO", Tipo::Texto, 2, true, "Vendas"},
    {"CO_ITENSNF_SERVICO", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_LIMITE_LINHAS_OBS_PADRAO", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_LIMITE_COLUNAS_OBS_PADRAO", Tipo::Inteiro, 0, false, "Vendas"},
    {"CO_CONDENSADO_OBS_PADRAO", Tipo::Texto, 1, false, "Vendas"},
    {"CO_VLRMINIMOIRRF", Tipo::Real, 0, true, "Vendas"},
    {"CO_VLRMINIMOINSS", Tipo::Real, 0, true, "Vendas"},
    {"CO_BASEMINIMACOFINS", Tipo::Real, 0, true, "Vendas"},
    {"CO_EPPME", Tipo::Texto, 1, true, "Vendas"},
    {"CO_EPPMEBASEPERC", Tipo::Real, 0, true, "Vendas"},
    {"CO_EPPMEALIQICMS", Tipo::Real, 0, true, "Vendas"},
    {"CO_RETENCAOIMPFONTE", Tipo::Texto, 1, true, "Vendas"},
    {"CO_COMPRASPRODUTO", Tipo::Texto, 1, true, "Produto"},
    {"CO_VENDASPRODUTO", Tipo::Texto, 1, true, "Produto"},
    {"CO_MOSTRA_ESTOQUE_PEDIDO", Tipo::Texto, 1, true, "Produto"},
    {"CO_PRODUTO_NEGATIVO_PEDIDO", Tipo::Texto, 1, true, "Produto"},
    {"CO_MOSTRA_ESTOQUE_FATURAMENTO", Tipo::Texto, 1, true, "Produto"},
    {"CO_PRODUTO_NEGATIVO", Tipo::Texto, 1, true, "Produto"},
    {"CO_AJUSTE", Tipo::Inteiro, 0, false, "Produto"},
    {"CO_DESCRDEB1", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRDEB2", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRDEB3", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRDEB4", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRDEB5", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRCRED1", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRCRED2", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRCRED3", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRCRED4", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_DESCRCRED5", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_PARTIDASIMPLESDESP", Tipo::Texto, 1, false, "Integração Contábil"},
    {"CO_BXCLIDESCRCRED1", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRCRED2", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRCRED3", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRCRED4", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRCRED5", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRDEB1", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRDEB2", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRDEB3", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRDEB4", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_BXCLIDESCRDEB5", Tipo::Texto, 40, true, "Integração Contábil"},
    {"CO_PARTIDASIMPLESREC", Tipo::Texto, 1, false, "Integração Contábil"},
    {"CO_PROVFORDESCRDEB1", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRDEB2", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRDEB3", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRDEB4", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRDEB5", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRCRED1", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRCRED2", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRCRED3", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRCRED4", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVFORDESCRCRED5", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PARTIDASIMPLESPROVDESP", Tipo::Texto, 1, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRDEB1", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRDEB2", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRDEB3", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRDEB4", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRDEB5", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRCRED1", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRCRED2", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRCRED3", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRCRED4", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PROVCLIDESCRCRED5", Tipo::Texto, 40, false, "Integração Contábil"},
    {"CO_PARTIDASIMPLESPROVREC", Tipo::Texto, 1, false, "Integração Contábil"},
    {"CO_GRUPOCONTABILCLIENTE", Tipo::Texto, 15, true, "Outras Opções"},
    {"CO_GRUPOCONTABILFORNECEDOR", Tipo::Texto, 15, true, "Outras Opções"},
    {"CO_INTEGRAR_FISCAL", Tipo::Texto, 1, false, "Outras Opções"},
    {"CO_HIST_TIT_MOVTO_BANCO", Tipo::Texto, 1, false, "Outras Opções"},
    {"CO_MAXLOG", Tipo::Inteiro, 0, true, "Outras Opções"},
    {"CO_CONSISTECNPJ", Tipo::Texto, 1, true, "Outras Opções"},
    {"MASKCENTROCUSTO", Tipo::Texto, 15, false, "Outras Opções"},
    {"CO_CAMINHO_IMPORTACAO", Tipo::Texto, 60, false, "Outras Opções"},
    {"CO_NFE", Tipo::InteiroCurto, 0, false, "Nota Eletrônica"},
    {"CO_NFECERTIFICADO", Tipo::InteiroCurto, 0, false, "Nota Eletrônica"},
    {"NFE_TIPO_EMISSAO", Tipo::Inteiro, 0, false, "Nota Eletrônica"},
    {"NFE_DT_CONTIGENCIA", Tipo::DataHora, 0, false, "Nota Eletrônica"},
    {"NFE_JST_CONTIGENCIA", Tipo::Texto, 200, false, "Nota Eletrônica"},
    {"CO_LAYOUT_FATURA", Tipo::Inteiro, 0, false, "(não editadas)"},
    {"CO_USAE_LAYOUT_FATURA", Tipo::Texto, 1, true, "(não editadas)"},
    {"DS_REGISTRO", Tipo::Inteiro, 0, false, "(não editadas)"},
    {"CO_KVFROTA", Tipo::Inteiro, 0, false, "(não editadas)"},
};

}  // namespace

// The list is built from the table on the first call and never changes afterwards, so references
// to it and pointers to its elements stay valid until the program ends. coluna() depends on this
// when it returns the address of an element.
const QList<ConfigurationRecord::Coluna>& ConfigurationRecord::colunas()
{
    static const QList<Coluna> lista(std::begin(kColunasConfiguracao), std::end(kColunasConfiguracao));
    return lista;
}

// Searches the table from the start, ignoring case, so "co_registro" finds CO_REGISTRO. An unknown
// name gives a null pointer, which the caller must test before using the result.
const ConfigurationRecord::Coluna* ConfigurationRecord::coluna(const QString& nome)
{
    for (const Coluna& c : colunas())
        if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Names come out in table order and in the table's spelling, so they can serve directly as keys
// into the map that atualizarCompartilhada fills.
QStringList ConfigurationRecord::colunasCompartilhadas()
{
    QStringList nomes;
    for (const Coluna& c : colunas())
        if (c.compartilhada)
            nomes << QString::fromLatin1(c.nome);
    return nomes;
}

// The kind is worked out from type and length, with a list of exceptions, and is not stored in the
// table. CO_PVLOGO, one character and not listed, is a flag; CO_SERIEM1, four characters long, is
// not; CO_VENDASFIN has one character but holds a code such as "3", so it is listed.
bool ConfigurationRecord::ehFlag(const Coluna& coluna)
{
    // A shared column missing from this list would lose its value in atualizarCompartilhada: the
    // "/" of CO_CARACTER_SUFIXO or the "3" of CO_COMPRASFIN would be stored as false, since flag()
    // accepts only "S".
    static const QStringList naoFlags = {
        QStringLiteral("CO_CARACTER_SUFIXO"),      QStringLiteral("CO_DEFAULT_TIPO_SUFIXO"),
        QStringLiteral("CO_COMPRASFIN"),           QStringLiteral("CO_VENDASFIN"),
        QStringLiteral("CO_COMPRASPRODUTO"),       QStringLiteral("CO_VENDASPRODUTO"),
        QStringLiteral("CO_RETENCAOIMPFONTE"),     QStringLiteral("CON_CLI_PELO_VENDEDOR"),
        QStringLiteral("CO_CONDENSADO_OBS_PADRAO")};
    // The comparison with the exceptions is case-sensitive, so both places must spell the name the
    // same way.
    return coluna.tipo == Tipo::Texto && coluna.tamanho == 1 &&
           !naoFlags.contains(QString::fromLatin1(coluna.nome));
}

// Each value has the type its column has in the table: the one-character codes are texts even when
// they look like numbers, while NFE_TIPO_EMISSAO is an integer. Its 1 is also what
// ConfiguratorRules::tipoEmissaoAjustado puts in place of a null or zero.
QVariantMap ConfigurationRecord::padroesNovoRegistro()
{
    return {
        {QStringLiteral("CO_COMPRASPRODUTO"), QStringLiteral("0")},
        {QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0")},
        {QStringLiteral("NFE_TIPO_EMISSAO"), 1},
        {QStringLiteral("CO_VENDASFIN"), QStringLiteral("3")},
        {QStringLiteral("CO_COMPRASFIN"), QStringLiteral("3")},
        {QStringLiteral("CO_CARACTER_SUFIXO"), QStringLiteral("/")},
        {QStringLiteral("CO_DEFAULT_TIPO_SUFIXO"), QStringLiteral("1")},
        {QStringLiteral("CO_ALTERAR_NUMERO_AVISO"), QStringLiteral("N")},
    };
}

// The layout number is used directly as the index into the item table, whose slots 0 and 15 hold
// 0. For "8" the result is 19 items plus CO_LAYOUT_FATURA_LINHA = 5; for "1" it is 15 items and an
// empty `tambem`.
ConfigurationRecord::PropostaLayout ConfigurationRecord::layoutMercantil(const QString& layout)
{
    // Items proposed per goods layout 1..31 (15 is not offered).
    static const int kItens[32] = {0,  15, 24, 10, 17, 10, 19, 18, 19, 24, 12, 17, 17, 24, 12, 0,
                                   21, 25, 25, 16, 8,  21, 16, 16, 16, 21, 18, 22, 21, 12, 24, 17};
    bool ok = false;
    // Base 10 is the default of toInt, so a padded "08" is read as 8 and not rejected as an octal
    // number.
    const int numero = layout.trimmed().toInt(&ok);
    PropostaLayout p;
    // This test must come before the table is indexed, because it keeps the number within the 32
    // slots. Blank text, letters, 0 and 32 all leave with the default proposal: 0 items and no
    // further columns.
    if (!ok || numero < 1 || numero > 31)
        return p;
    p.itens = kItens[numero];
    const QString fatura = QStringLiteral("CO_LAYOUT_FATURA_LINHA");
    const QString colunas = QStringLiteral("CO_NFSAIDACOL");
    const QString servico = QStringLiteral("CO_ITENSNF_SERVICO");
    // Only some layouts set further columns; the rest propose the item count alone. Layout 20 sets
    // two, 29 in CO_NFSAIDACOL and 7 in CO_ITENSNF_SERVICO, while 19 and 22 share a single case.
    switch (numero) {
    case 8:
        p.tambem = {{fatura, 5}};
        break;
    case 18:
        p.tambem = {{colunas, 50}};
        break;
    case 19:
    case 22:
        p.tambem = {{servico, 8}};
        break;
    case 20:
        p.tambem = {{colunas, 29}, {servico, 7}};
        break;
    case 21:
        p.tambem = {{colunas, 52}};
        break;
    case 23:
        p.tambem = {{fatura, 9}};
        break;
    case 24:
        p.tambem = {{fatura, 24}};
        break;
    default:
        break;
    }
    return p;
}

// Works like layoutMercantil with a table of its own, but returns only the count: "3" gives 16.
int ConfigurationRecord::itensLayoutServico(const QString& layout)
{
    static const int kItens[20] = {0,  24, 19, 16, 25, 19, 19, 20, 12, 13,
                                   23, 12, 21, 15, 8,  13, 24, 18, 18, 26};
    bool ok = false;
    const int numero = layout.trimmed().toInt(&ok);
    // The bounds are checked before the table is read, and 19 is the last of its 20 slots. A
    // longer table needs this limit raised with it, or the new slots are never reached.
    return ok && numero >= 1 && numero <= 19 ? kItens[numero] : 0;
}

// The inner select finds the key of the configuration the company uses, so companies sharing a
// configuration get the same row. Since every column is selected, the map can also hold columns
// that the table above does not describe.
QVariantMap ConfigurationRecord::linhaDaEmpresa(const QString& empresa, QSqlDatabase db)
{
    // The function that supplies parameter values ignores the name it is given and returns the
    // company code each time. That works because :Data1 is the only parameter; a second one would
    // need the name to be examined.
    QSqlQuery q =
        db::executeStatement(db,
                             QStringLiteral("select * from codigos where co_registro = "
                                            "(Select co_registro from empresas where cecodemp = :Data1)"),
                             [&](const QString&) -> std::optional<QVariant> { return empresa; });
    QVariantMap linha;
    // At most one row is read. With no row the map stays empty, and atualizarCompartilhada then
    // sees every column as missing.
    if (kv::db::nextRow(q)) {
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            QVariant v = r.value(i);
            // Text is trimmed because flag() compares exactly: a value padded to "S " would
            // otherwise count as false. Passing through toString also turns a null text column
            // into an empty text, while null values of other types are kept as they are.
            if (v.typeId() == QMetaType::QString)
                v = v.toString().trimmed();
            // Drivers may report field names in either case. Upper case makes the keys agree with
            // the names in the table.
            linha.insert(r.fieldName(i).toUpper(), v);
        }
    }
    return linha;
}

// Refills the settings from the row alone, so it can be repeated after each save. An empty `linha`
// is accepted: flags become false, other shared columns get invalid values, the log limit is set
// from 0 and casasEntrada becomes "00".
void ConfigurationRecord::atualizarCompartilhada(ConfiguracaoEmpresa& config, const QVariantMap& linha)
{
    // Clearing first ensures that nothing from a previously loaded row remains in the map.
    config.codigos.clear();
    for (const Coluna& c : colunas()) {
        if (!c.compartilhada)
            continue;
        const QString nome = QString::fromLatin1(c.nome);
        // A column absent from the row yields an invalid QVariant, not an error, and flag() turns
        // that into false.
        const QVariant valor = linha.value(nome);
        // Flags are stored as booleans and everything else as read, so a reader of `codigos` must
        // know which kind a column is: CO_PVLOGO gives true or false, CO_MAXLOG its number. The
        // explicit QVariant gives both branches of the conditional the same type.
        config.codigos.insert(nome, ehFlag(c) ? QVariant(flag(valor)) : valor);
    }
    // These settings go through their own functions, in addition to the plain copies already
    // placed in `codigos` by the loop. They take the values from `linha`, and a null or
    // non-numeric CO_MAXLOG is passed on as 0.
    DefinirCodigoProdutoCompras(config, linha.value(QStringLiteral("CO_COMPRASPRODUTO")).toString());
    DefinirCodigoProdutoVendas(config, linha.value(QStringLiteral("CO_VENDASPRODUTO")).toString());
    DefinirMaximoLog(config, linha.value(QStringLiteral("CO_MAXLOG")).toInt());
    const int casas = linha.value(QStringLiteral("CO_CASASENTRADA")).toInt();
    // The number of places becomes a text of that many zeros: 4 gives "0000". Null, zero and
    // negative values give "00", which also keeps a negative length away from the QString
    // constructor.
    config.casasEntrada = casas < 1 ? QStringLiteral("00") : QString(casas, QLatin1Char('0'));
}

}  // namespace kv::registries
