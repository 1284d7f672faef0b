/*
 * Drives the editing of one invoice item, from opening its row to posting it. TipoItem selects one
 * of three data sets through itens(), and nearly every method reads or writes the current row
 * there. Criar, MudarTipo and Mostrar open the row and set its defaults; the Sair methods run as
 * the user leaves a field, validate it and refresh what depends on it. ConsistirItem holds the
 * numbered checks, and its step 1 loads the product with its tax data. Gravar repeats steps 2 to
 * 6, posts the row and brings the invoice totals up to date.
 */
#include "invoicing/ItemNotaSaida.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "common/MessageBoxes.h"
#include "common/ProductCodes.h"
#include "common/ProductLookups.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "invoicing/AliquotaSubstituicao.h"
#include "invoicing/CamposNota.h"
#include "invoicing/GradeItens.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "platform/MessageService.h"
#include "tax/TaxRounding.h"

#include <QDateTime>

namespace kv::invoicing {

namespace {

using tax::percentOf;
using tax::roundCents;

// The first row of a bound statement, by column name in upper case; empty
// when there is none.
QHash<QString, QVariant> lerLinha(const QString& sql, const QVariantMap& params, const char* conexao = nullptr)
{
    db::DataSet ds;
    if (conexao)
        ds.setConnectionName(QString::fromLatin1(conexao));
    ds.setSql(sql);
    for (auto i = params.cbegin(); i != params.cend(); ++i)
        ds.setParam(i.key(), i.value());
    ds.open();
    // An empty hash is how callers recognise that no row was found; a row whose columns are all
    // null still has its keys. The upper-case names let lookups ignore the case the driver
    // returns.
    QHash<QString, QVariant> linha;
    if (!ds.isEmpty())
        for (const QString& nome : ds.fieldNames())
            linha.insert(nome.toUpper(), ds.value(nome));
    return linha;
}

Decimal numero(const QHash<QString, QVariant>& linha, const char* coluna)
{
    return decimalDe(linha.value(QLatin1String(coluna)));
}

// A null column reads as blank (a null number would read "0").
QString textoOuBranco(const QHash<QString, QVariant>& linha, const char* coluna)
{
    // A column absent from the hash gives an invalid variant, which is null too, so an empty row
    // reads blank everywhere. CarregarNatureza relies on this when no nature matches the CFOP.
    const QVariant v = linha.value(QLatin1String(coluna));
    return v.isNull() ? QString() : v.toString().trimmed();
}

void advertir(const QString& textoAviso)
{
    MessageService::warning(configuracaoEmpresa().caption, textoAviso);
}

void mensagem(const QString& textoAviso)
{
    MessageService::information(configuracaoEmpresa().caption, textoAviso);
}

const QString kCfopInvalido = QStringLiteral("Informe um CFOP Válido!!! ");

}  // namespace

// The comparison is on three-digit text: "050" is Tributado, but "50" would fall to Outro, so
// codes must be padded first, as SairSituacaoIpi does. Only Tributado keeps a rate on the item;
// AliquotaFechada leaves the label enabled and the rate closed.
ClasseIpi classeIpi(const QString& situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("000") || s == QLatin1String("049") || s == QLatin1String("050") ||
        s == QLatin1String("099"))
        return ClasseIpi::Tributado;
    if (s == QLatin1String("001") || s == QLatin1String("051"))
        return ClasseIpi::AliquotaFechada;
    if (s == QLatin1String("002") || s == QLatin1String("052"))
        return ClasseIpi::Isento;
    return ClasseIpi::Outro;
}

// Works on two-digit text, so "01" opens base and rate while "1" or a blank gives Fechado.
// SairSituacaoPisCofins pads the typed code before asking.
GrupoPisCofins grupoPisCofins(const QString& situacao)
{
    const QString s = situacao.trimmed();
    if (s == QLatin1String("01") || s == QLatin1String("02") || s == QLatin1String("99"))
        return GrupoPisCofins::BaseAliquota;
    if (s == QLatin1String("03"))
        return GrupoPisCofins::Quantidade;
    return GrupoPisCofins::Fechado;
}

// The module is held by reference and its data sets are edited in place, so it must outlive this
// object. The clock may be empty, in which case LerSaldo uses the system date.
ItemNotaSaida::ItemNotaSaida(TdmNotaSaida& modulo, Relogio hoje) : dm(modulo), hoje_(std::move(hoje)) {}

// The result follows TipoItem at the moment of the call. A reference taken before TipoItem changes
// still points to the old kind's data set, so take it after MudarTipo. A letter other than "S" or
// "R" means goods.
db::DataSet& ItemNotaSaida::itens() const
{
    if (TipoItem == QLatin1Char('S'))
        return dm.cdsNfItensServ;
    if (TipoItem == QLatin1Char('R'))
        return dm.cdsNfItensRemessa;
    return dm.cdsNfItens;
}

// Page 1 gives "S", page 2 gives "R" and any other page gives "P". Gravar uses the reverse mapping
// when it renumbers.
QChar ItemNotaSaida::tipoDaPagina(int pagina)
{
    return pagina == 1 ? QLatin1Char('S') : (pagina == 2 ? QLatin1Char('R') : QLatin1Char('P'));
}

// These invoices may carry items without quantity, unit price or weight: steps 2, 3 and 5 of
// consistir pass, and SaldoInsuficiente answers false. Product and division are still required.
bool ItemNotaSaida::notaComplementarOuAjuste() const
{
    return marcado(dm.QuNfSaida, "NF_COMPLEMENTAR") || marcado(dm.QuNfSaida, "NF_AJUSTE");
}

bool ItemNotaSaida::notaImportacao() const
{
    return dm.tipoNota() == QLatin1String("I");
}

// The CFOP kept in the form state wins over the header's nature. SairCfop can replace it, and
// Gravar compares its first digit with the item's.
QString ItemNotaSaida::cfopNota() const
{
    if (!dm.formulario.CfopNota.trimmed().isEmpty())
        return dm.formulario.CfopNota.trimmed();
    return firstValue(QStringLiteral("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = :r"),
                      {{QStringLiteral("r"), dm.QuNfSaida.field(QStringLiteral("NO_REGISTRO")).asInteger()}})
        .toString()
        .trimmed();
}

QString ItemNotaSaida::ufEmpresa() const
{
    return configuracaoEmpresa().EM_ESTADO;
}

QString ItemNotaSaida::ufDestino() const
{
    return dm.formulario.ufParceiro;
}

// Only the exact text "NAO" counts; a blank or unknown value is treated as a taxpayer. The answer
// decides between the company's internal rate and the rate to the destination state.
bool ItemNotaSaida::clienteNaoContribuinte() const
{
    return dm.formulario.contribuinteIcms.trimmed() == QLatin1String("NAO");
}

Decimal ItemNotaSaida::aliquotaSimples() const
{
    return dm.formulario.aliquotaIcmsSimples;
}

Decimal ItemNotaSaida::produto(const char* coluna) const
{
    return decimalDe(DadosProduto.value(QLatin1String(coluna)));
}

QString ItemNotaSaida::produtoTexto(const char* coluna) const
{
    return DadosProduto.value(QLatin1String(coluna)).toString().trimmed();
}

// ---------------------------------------------------------------- opening

void ItemNotaSaida::Criar()
{
    // Only the goods row is opened here; MudarTipo opens the row of another kind. Outside mode 0
    // an empty data set is left alone, as there is no row to edit.
    db::DataSet& it = dm.cdsNfItens;
    TipoItem = QLatin1Char('P');
    if (dm.formulario.ModoItem != 0) {
        if (!it.isEditing() && !it.isEmpty())
            it.edit();
    } else if (!it.isEditing()) {
        it.append();
    }
    // With the two stock flags blank, SaldoInsuficiente answers false until a product and an
    // operation have set them both to "S".
    ProdutoAlterado = NaturezaAlterada = false;
    ProdutoMovimentaEstoque.clear();
    OperacaoMovimentaEstoque.clear();
}

// Switches the item to another kind so that the other two data sets are left out of edit mode.
// Setting TipoItem comes first because itens() reads it to find the target.
void ItemNotaSaida::MudarTipo(QChar tipo)
{
    TipoItem = tipo;
    db::DataSet* todos[] = {&dm.cdsNfItens, &dm.cdsNfItensServ, &dm.cdsNfItensRemessa};
    const QChar tipos[] = {QLatin1Char('P'), QLatin1Char('S'), QLatin1Char('R')};
    db::DataSet& alvo = itens();
    for (int i = 0; i < 3; ++i) {
        db::DataSet* ds = todos[i];
        if (ds == &alvo || !ds->isEditing())
            continue;
        // A row begun for another kind gives its number back.
        if (ds->state() == db::DataSet::State::Insert)
            dm.DevolverNumeroItem(tipos[i]);
        // The insert state has to be tested before this call, since cancelling ends it.
        ds->cancel();
    }
    // A target already in edit keeps what was typed. In edit mode with no row of this kind, a new
    // one is appended, so there is a row for the kind written below.
    if (!alvo.isEditing()) {
        if (dm.formulario.ModoItem != 0 && !alvo.isEmpty())
            alvo.edit();
        else
            alvo.append();
    }
    alvo.setValue(QStringLiteral("IT_TIPOPRODUTO"), QString(tipo));
}

// Prepares the window for the row Criar opened: it settles the kind, then the CFOP and consumer
// flag, then the defaults, and last which fields are open. That order matters, as the enabling
// methods at the end read the values written before them.
void ItemNotaSaida::Mostrar()
{
    NotaSaidaFormState& f = dm.formulario;
    RegistroProduto = 0;
    ConsumidorFinal = false;
    // On a goods invoice, page 0 gives "P" and a page other than 0 and 1 gives "R". On another
    // invoice kind, pages other than 1 leave TipoItem as it was, which is "P" after Criar.
    if (f.paginaItem == 1)
        TipoItem = QLatin1Char('S');
    else if (f.notaMercantil || dm.tipoNota() == QLatin1String("M"))
        TipoItem = f.paginaItem == 0 ? QLatin1Char('P') : QLatin1Char('R');
    MudarTipo(TipoItem);
    tela.cfop.clear();
    tela.reducaoHabilitada = true;
    CfopInicial.clear();
    tela.descricaoIcms.clear();
    tela.descricaoIpi.clear();

    db::DataSet& it = itens();
    const auto consumidorDaNatureza = [](const QVariant& registro) {
        const auto n = lerLinha(
            QStringLiteral("select NO_CODIGO, NO_DESCRICAO, NO_CONSUMIDOR from NATUREZAOPE where NO_REGISTRO = :r"),
            {{QStringLiteral("r"), registro.toString().trimmed().toInt()}});
        return n;
    };
    // A stored goods item shows the nature, rates and substitution saved on its own row, not the
    // invoice's present defaults. Other rows go to the branch below.
    if (dm.cdsNfItens.state() == db::DataSet::State::Edit && TipoItem == QLatin1Char('P')) {
        const auto n = consumidorDaNatureza(it.value(QStringLiteral("NO_REGISTRO")));
        if (!n.isEmpty()) {
            tela.cfop = textoOuBranco(n, "NO_CODIGO");
            tela.descricaoCfop = textoOuBranco(n, "NO_DESCRICAO");
            ConsumidorFinal = textoOuBranco(n, "NO_CONSUMIDOR") == QLatin1String("S");
        }
        // Criar blanked this flag, so it is read again from the product; without it, the balance
        // check would stay off for a stored item.
        ProdutoMovimentaEstoque =
            firstValue(QStringLiteral("select PR_MOV_ESTOQUE from PRODUTOS where PR_REGISTRO = :p"),
                       {{QStringLiteral("p"), it.field(QStringLiteral("PR_REGISTRO")).asInteger()}})
                .toString()
                .trimmed();
        // SairSituacaoPisCofins writes these remembered rates back when a situation is entered, so
        // they start from what the item already has.
        AliquotaPisProduto = valor(it, "IR_ALQPIS");
        AliquotaCofinsProduto = valor(it, "IT_ALQCOFINS");
        const auto icms = lerLinha(
            QStringLiteral("select SUBSTITUICAO from ICMSTRIB where RTC_CODIGO = :c"),
            {{QStringLiteral("c"), textoCampo(it, "IT_RTICMS")}});
        TemSubstituicao = textoOuBranco(icms, "SUBSTITUICAO") == QLatin1String("S");
        tela.stHabilitado = TemSubstituicao;
        mostrarDescricoes();
    } else {
        // Kind "R" takes the nature in slot 2. A blank slot leaves the CFOP empty, while a key
        // that finds no nature falls back to the invoice's CFOP.
        if (TipoItem == QLatin1Char('R')) {
            const QString registro = f.NaturezasOperacao[2].trimmed();
            if (!registro.isEmpty()) {
                const auto n = consumidorDaNatureza(registro);
                if (!n.isEmpty()) {
                    tela.cfop = textoOuBranco(n, "NO_CODIGO");
                    tela.descricaoCfop = textoOuBranco(n, "NO_DESCRICAO");
                    ConsumidorFinal = textoOuBranco(n, "NO_CONSUMIDOR") == QLatin1String("S");
                } else {
                    tela.cfop = cfopNota();
                }
            }
        } else {
            tela.cfop = cfopNota();
        }
        // The nature in slot 0, when it exists, has the last word on ConsumidorFinal, even over
        // the one just read for kind "R".
        const auto padrao = consumidorDaNatureza(f.NaturezasOperacao[0]);
        if (!padrao.isEmpty())
            ConsumidorFinal = textoOuBranco(padrao, "NO_CONSUMIDOR") == QLatin1String("S");
        gravarCampo(it, "DV_REGISTRO", dm.QuNfSaida.value(QStringLiteral("DV_REGISTRO")));
        gravarCampo(it, "IT_RETIDANF", QStringLiteral("S"));
        gravarCampo(it, "IT_OPERACAO", QStringLiteral("1"));
    }
    // With multiple units of measure a new item starts by weight: operation "2" and quantity 0,
    // from which SairPeso derives the quantity. This must follow the default above, which sets
    // operation "1".
    if (configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")) &&
        it.state() == db::DataSet::State::Insert) {
        gravarCampo(it, "IT_QUANTIDADE", 0.0);
        gravarCampo(it, "IT_OPERACAO", QStringLiteral("2"));
    }
    // The change flags are cleared after the defaults are in place, so that only later changes
    // count. CfopInicial keeps the CFOP just shown, as the fallback when a product's own nature is
    // not found.
    ProdutoAlterado = NaturezaAlterada = false;
    CfopInicial = tela.cfop.trimmed();
    CstIcmsAlterado = false;
    HabilitarPisCofins();
    HabilitarCampoCEST();
    MostrarDifal = true;
    // Runs last because it depends on ConsumidorFinal and the item kind, both settled above.
    VisibilidadeDifal();
}

// ---------------------------------------------------------------- product load

QString ItemNotaSaida::NomeCampo()
{
    // Gives the product column that the typed sales code is searched in. The setting
    // CO_VENDASPRODUTO comes first, then tipoCodigoVendas; with neither, the user is told and the
    // result is blank, which makes step 1 of consistir fail.
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    QString tipo = c.codigos.value(QStringLiteral("CO_VENDASPRODUTO")).toString().trimmed();
    if (tipo.isEmpty())
        tipo = c.tipoCodigoVendas.trimmed();
    if (tipo.isEmpty()) {
        MessageService::information(
            c.caption, QStringLiteral("Favor especificar qual campo será utilizado para a") + QStringLiteral("\n\r") +
                           QStringLiteral(" busca dos produtos na tela de configurações na guia produtos"));
        return {};
    }
    // The configuration's own mapping of a code kind to its column.
    ConfiguracaoEmpresa mapa;
    // The mapping is done on a scratch object, so the shared configuration is not altered.
    // Clearing the column first makes an unmapped kind come out blank instead of as the default.
    mapa.campoCodigoVendas.clear();
    DefinirCodigoProdutoVendas(mapa, tipo);
    return mapa.campoCodigoVendas.toUpper();
}

// The steps are 1 load the product by its code, 2 quantity, 3 unit price, 4 product, 5 weight and
// 6 division; another number passes. Only step 1 uses the code.
bool ItemNotaSaida::ConsistirItem(int passo, const QString& codigo)
{
    const bool passou = consistir(passo, codigo);
    // Whatever the step but a failed quantity, an item adding its freight or
    // insurance makes the invoice add them.
    if (passou || passo != 2)
        aplicarFreteSeguroNaNota();
    return passou;
}

bool ItemNotaSaida::consistir(int passo, const QString& codigo)
{
    // The classification holds only after step 1, which fills it again for goods; the other steps
    // leave it blank. The interstate rate is read afresh each time, so it follows a change of the
    // partner's state.
    ClassificacaoFiscal.clear();
    AliquotaInterestadual = AliquotaICMS(ufEmpresa(), ufDestino());
    db::DataSet& it = itens();
    const bool livre = notaComplementarOuAjuste();
    const QString op = textoCampo(it, "IT_OPERACAO");
    switch (passo) {
    case 1: {
        const QString coluna = NomeCampo();
        if (coluna.isEmpty())
            return false;
        // Kind "R" items are searched among the goods, with the letter "P". A key of 0 or less
        // leaves DadosProduto empty, and the step fails before the item row is touched.
        const QString letra = TipoItem == QLatin1Char('S') ? QStringLiteral("S") : QStringLiteral("P");
        const int chave = PegarRegistroProdutoPorCampoEmpresa(coluna, codigo.trimmed(), letra).toInt();
        DadosProduto.clear();
        if (chave > 0)
            DadosProduto = lerLinha(
                QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, PR_UNDVENDA, PR_ALQIPI, PR_VLRVENDA, RTC_CODIGO, "
                               "PR_ALQICMS, RTI_CODIGO, PR_ALQMARGEM, PR_ALQICMSSUB, PR_ALQPISPASEP, PR_ALQCOFINS, "
                               "PR_CLASSFISCAL, PR_ALQISS, PR_PESO, PR_ALQINSS, PR_ALQIRRF, PR_QTDEMBALAGEM, "
                               "PR_REDUCAOICMS, RTP_ENT_CODIGO_PIS, RTP_ENT_CODIGO_COFINS, RTP_SAI_CODIGO_PIS, "
                               "RTP_SAI_CODIGO_COFINS, PR_MOV_ESTOQUE, ICM_REGISTRO, PR_ALIQICMSCOMP, "
                               "IPI_REGISTRO, PR_ALIQIPICOMP, PR_ENT_PIS_PERC, PR_ENT_COFINS_PERC, PR_COMPL_DESCR, "
                               "PR_ENT_ENQUADRAMENTOIPI, PR_SAI_ENQUADRAMENTOIPI, PR_ENT_CEST, PR_SAI_CEST "
                               "from PRODUTOS where PR_REGISTRO = :p"),
                {{QStringLiteral("p"), chave}});
        if (DadosProduto.isEmpty() || produto("PR_REGISTRO").isZero())
            return false;
        RegistroProduto = int(produto("PR_REGISTRO").toInt64());
        DescricaoProduto = produtoTexto("PR_DESCRICAO");
        ProdutoMovimentaEstoque = produtoTexto("PR_MOV_ESTOQUE");
        if (TipoItem == QLatin1Char('S'))
            carregarProdutoServico(codigo);
        else if (TipoItem == QLatin1Char('R'))
            carregarProdutoOutro(codigo);
        else
            return carregarProdutoMercadoria(codigo);
        return true;
    }
    case 2:
        // Operation "1" counts by quantity and "2" by weight, so each is required only under its
        // own operation. Operation "2" with quantity 0 passes here and needs a weight above 0 at
        // step 5; operation "1" with quantity 0 is refused.
        if (op != QLatin1String("1") || it.field(QStringLiteral("IT_QUANTIDADE")).asDouble() > 0 || livre) {
            if (livre) {
                // On a complementary or adjustment invoice this step is also where the balance is
                // read, and the unit weight is taken from the item's weight instead of the
                // product.
                SaldoEstoque = LerSaldo();
                PesoUnitario = it.field(QStringLiteral("IT_PESO")).asDouble();
            }
            return true;
        }
        Aviso(QStringLiteral("A Quantidade deve ser informada !!!"));
        return false;
    case 3:
        // Only a null price is refused; a price of 0 that was entered passes.
        if (!it.field(QStringLiteral("IT_VLRUNITARIO")).isNull() || livre)
            return true;
        Aviso(QStringLiteral("O Valor unitário deve ser informado!!!"));
        return false;
    case 4:
        if (!textoCampo(it, "IT_PRODUTO").isEmpty())
            return true;
        Aviso(QStringLiteral("O Produto deve ser informado!!!"));
        return false;
    case 5:
        if (op != QLatin1String("2") || it.field(QStringLiteral("IT_PESO")).asDouble() > 0 || livre)
            return true;
        Aviso(QStringLiteral("O Peso deve ser informado!!!"));
        return false;
    case 6:
        // The division is required for goods alone.
        if (!itemGoods() || it.field(QStringLiteral("DV_REGISTRO")).asInteger() != 0)
            return true;
        Aviso(QStringLiteral("A Divisão referente ao item deve ser informada!!!"));
        return false;
    default:
        return true;
    }
}

// Shared by the service and "R" loads. It overwrites the description each time, whereas the goods
// load keeps a text the user typed.
void ItemNotaSaida::identificarProduto(const QString& codigo)
{
    db::DataSet& it = itens();
    gravarCampo(it, "IT_PRODUTO", codigo.trimmed());
    gravarCampo(it, "PR_REGISTRO", RegistroProduto);
    gravarCampo(it, "IT_DESCRICAO", DescricaoProduto);
    gravarCampo(it, "IT_UNIDADE", produtoTexto("PR_UNDVENDA"));
}

// A service takes its rates straight from the product, with no nature, classification or
// substitution involved.
void ItemNotaSaida::carregarProdutoServico(const QString& codigo)
{
    db::DataSet& it = itens();
    identificarProduto(codigo);
    gravarCampo(it, "IR_ALQPIS", produto("PR_ALQPISPASEP"));
    gravarCampo(it, "IT_ALQCOFINS", produto("PR_ALQCOFINS"));
    gravarCampo(it, "IT_ALQISS", produto("PR_ALQISS"));
    gravarCampo(it, "IT_ALQIRRF", produto("PR_ALQIRRF"));
    gravarCampo(it, "IT_ALQINSS", produto("PR_ALQINSS"));
}

// The product's price replaces the one on the row here, while the goods load keeps a price already
// entered.
void ItemNotaSaida::carregarProdutoOutro(const QString& codigo)
{
    identificarProduto(codigo);
    gravarCampo(itens(), "IT_VLRUNITARIO", produto("PR_VLRVENDA"));
}

// Fills a goods item in numbered steps whose order sets the priority, because later writes to
// IT_ALQICMS replace earlier ones. Take a taxed item with interstate rate 12 and product rate 7,
// with no classification rates and no Simples setting: it ends at 7 for an ordinary buyer, but at
// the company's internal rate, say 18, for a final consumer. Move a step only after checking which
// values it may overwrite.
bool ItemNotaSaida::carregarProdutoMercadoria(const QString& codigo)
{
    db::DataSet& it = itens();
    NotaSaidaFormState& f = dm.formulario;
    // 1-2: the product's identity, unit and PIS/COFINS. The PIS rate is a
    // rate: it does not go into the social-contribution value.
    gravarCampo(it, "IT_PRODUTO", codigo.trimmed());
    gravarCampo(it, "PR_REGISTRO", RegistroProduto);
    // A blank description, or one equal to the product's, takes the product's text; any other is
    // kept as typed. SairCodigo has by then replaced an untouched description left from the
    // previous product.
    const QString descricao = textoCampo(it, "IT_DESCRICAO");
    if (descricao.isEmpty() || descricao == produtoTexto("PR_DESCRICAO"))
        gravarCampo(it, "IT_DESCRICAO", DescricaoProduto);
    // A description typed over the product's is what the save writes.
    DescricaoProduto = textoCampo(it, "IT_DESCRICAO");
    gravarCampo(it, "IT_UNIDADE", produtoTexto("PR_UNDVENDA"));
    gravarCampo(it, "IT_COMPL_DESCR", produtoTexto("PR_COMPL_DESCR"));
    gravarCampo(it, "RTP_CODIGO_PIS", produtoTexto("RTP_SAI_CODIGO_PIS"));
    gravarCampo(it, "RTP_CODIGO_COFINS", produtoTexto("RTP_SAI_CODIGO_COFINS"));
    // Without a PIS situation on the product the rate is not written here;
    // propostaPisCofinsClassificacao can later supply code and rate together from the
    // classification.
    if (!textoCampo(it, "RTP_CODIGO_PIS").isEmpty())
        gravarCampo(it, "IR_ALQPIS", produto("PR_ALQPISPASEP"));
    gravarCampo(it, "IT_ALQCOFINS", produto("PR_ALQCOFINS"));

    // 3-4: the nature, then the situations: nature, operation, product.
    CarregarNatureza();
    // The first non-blank choice wins. With no code on the nature, "060" on the operation and
    // "000" on the product, the item gets "060".
    const auto primeiro = [](std::initializer_list<QString> opcoes) {
        for (const QString& o : opcoes)
            if (!o.trimmed().isEmpty())
                return o.trimmed();
        return QString();
    };
    gravarCampo(it, "IT_RTICMS", primeiro({CstIcmsNatureza, f.CstIcmsOperacao, produtoTexto("RTC_CODIGO")}));
    gravarCampo(it, "IT_RTIPI", primeiro({CstIpiNatureza, f.CstIpiOperacao, produtoTexto("RTI_CODIGO")}));
    const QString enquadramento = produtoTexto("PR_SAI_ENQUADRAMENTOIPI");
    gravarCampo(it, "IT_ENQUADRAMENTOIPI", enquadramento.isEmpty() ? QStringLiteral("999") : enquadramento);
    // The class is taken from the code just written to the row, so it reflects the nature or
    // operation when they override the product.
    const ClasseIpi classe = classeIpi(textoCampo(it, "IT_RTIPI"));
    gravarCampo(it, "IT_ALQIPI", classe == ClasseIpi::Tributado ? produto("PR_ALQIPI") : Decimal());
    tela.aliquotaIpiHabilitada = classe == ClasseIpi::Tributado;
    tela.rotuloIpiHabilitado = classe == ClasseIpi::Tributado || classe == ClasseIpi::AliquotaFechada;

    // 5: weight and price.
    PesoUnitario = produto("PR_PESO").toDouble();
    // A price already entered stays; the product's price only fills a zero.
    if (valor(it, "IT_VLRUNITARIO").isZero())
        gravarCampo(it, "IT_VLRUNITARIO", produto("PR_VLRVENDA"));

    // 6: the ICMS situation.
    bool ok = false;
    // A code that is not a number is looked up as 0, and one without a row gives tax type 0. Only
    // type 1 opens the ICMS fields and starts from the interstate rate; the steps below may still
    // write a rate.
    const int cst = textoCampo(it, "IT_RTICMS").toInt(&ok);
    const auto situacao = lerLinha(
        QStringLiteral("select RTC_TIPO, SUBSTITUICAO from ICMSTRIB where RTC_CODIGO = :c"),
        {{QStringLiteral("c"), StrZero(ok ? cst : 0, 3)}});
    dm.TipoTributacaoItem = situacao.isEmpty() ? 0 : textoOuBranco(situacao, "RTC_TIPO").toInt();
    const bool st = textoOuBranco(situacao, "SUBSTITUICAO") == QLatin1String("S");
    if (dm.TipoTributacaoItem == 1) {
        gravarCampo(it, "IT_ALQICMS", AliquotaInterestadual);
        tela.icmsHabilitado = true;
    } else {
        gravarCampo(it, "IT_ALQICMS", Decimal());
        tela.icmsHabilitado = false;
    }
    // 7-8: reduction and CEST.
    if (produto("PR_REDUCAOICMS").sign() > 0)
        gravarCampo(it, "IT_ALQREDICMS", produto("PR_REDUCAOICMS"));
    const QString cest = produtoTexto("PR_SAI_CEST");
    gravarCampo(it, "IT_CEST", cest.isEmpty() ? CestDaClassificacaoFiscal(produtoTexto("PR_CLASSFISCAL")) : cest);

    // 9: the CFOP by substitution and state. The item takes the nature it
    // shows, so that what is stored is what the user saw.
    const bool mesmoEstado = ufDestino() == ufEmpresa();
    // The four slots of NaturezasOperacao are 0 same state, 1 other state, 2 same state with
    // substitution and 3 other state with substitution. A sale to another state with substitution
    // therefore gives 1 + 2 = 3.
    const int indice = (mesmoEstado ? 0 : 1) + (st ? 2 : 0);
    const int registro = f.NaturezasOperacao[size_t(indice)].trimmed().toInt();
    const auto natureza = lerLinha(
        QStringLiteral("select NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = :r"),
        {{QStringLiteral("r"), registro}});
    if (!natureza.isEmpty()) {
        tela.cfop = textoOuBranco(natureza, "NO_CODIGO");
        gravarCampo(it, "NO_REGISTRO", registro);
    } else {
        // Without a nature in the slot, the CFOP Mostrar first showed returns. NO_REGISTRO is not
        // written in this case.
        tela.cfop = CfopInicial;
    }
    tela.descricaoCfop.clear();

    // 10-11.
    gravarCampo(it, "IT_RTICMSTIPO", ConsumidorFinal || NaturezaSemTributacao ? QStringLiteral("2") : QStringLiteral("1"));
    TemSubstituicao = st;
    // The margin and substitution rate start from the product. The lookups below fill them only
    // while they are zero, so these assignments have to come first.
    ClassificacaoFiscal = produtoTexto("PR_CLASSFISCAL");
    MargemSt = produto("PR_ALQMARGEM");
    ReducaoBasePisCofins = Decimal();
    AliquotaInterna = Decimal();
    AliquotaSt = produto("PR_ALQICMSSUB");

    // 12: the classification per destination state.
    const auto porEstado = lerLinha(
        QStringLiteral("select CF_SAI_ALIQUOTA_ICMS, CF_SAI_IVA_ST, CF_SAI_REDUCAO_BASE, CF_ICMSINTERNO_CONSUMO, "
                       "CF_ICMSINTERNO_REVENDA, CF_ICMSINTERNO_ALQ from CLASSIFICACAO_FISCAL_UF "
                       "where CF_CODIGO = :cf and UF_DESTINO = :uf"),
        {{QStringLiteral("cf"), ClassificacaoFiscal}, {QStringLiteral("uf"), ufDestino()}});
    // The state's row fills gaps for the substitution rate, margin and base reduction, but its
    // ICMS rate, when above 0, replaces the one set so far.
    if (!porEstado.isEmpty()) {
        const Decimal aliquota = numero(porEstado, "CF_SAI_ALIQUOTA_ICMS");
        if (AliquotaSt.isZero())
            AliquotaSt = aliquota;
        if (MargemSt.isZero())
            MargemSt = numero(porEstado, "CF_SAI_IVA_ST");
        if (valor(it, "IT_ALQREDICMS").sign() <= 0)
            gravarCampo(it, "IT_ALQREDICMS", numero(porEstado, "CF_SAI_REDUCAO_BASE"));
        if (aliquota.sign() > 0)
            gravarCampo(it, "IT_ALQICMS", aliquota);
        const bool consumo = textoOuBranco(porEstado, "CF_ICMSINTERNO_CONSUMO") == QLatin1String("S");
        const bool revenda = textoOuBranco(porEstado, "CF_ICMSINTERNO_REVENDA") == QLatin1String("S");
        // The internal rate counts only if its flag fits the sale: the consumption flag for a
        // final consumer, the resale flag otherwise. If it does not fit, AliquotaInterna stays 0
        // and step 15 changes nothing.
        if ((ConsumidorFinal && consumo) || (!ConsumidorFinal && revenda))
            AliquotaInterna = numero(porEstado, "CF_ICMSINTERNO_ALQ");
    }
    // 13-15: the product's rate, the internal rate of a final consumer or a
    // non-taxpayer, the classification's internal rate.
    if (produto("PR_ALQICMS").sign() > 0)
        gravarCampo(it, "IT_ALQICMS", produto("PR_ALQICMS"));
    if (ConsumidorFinal || clienteNaoContribuinte())
        gravarCampo(it, "IT_ALQICMS", AliquotaICMS(ufEmpresa(), ufEmpresa()));
    if (AliquotaInterna.sign() > 0)
        gravarCampo(it, "IT_ALQICMS", AliquotaInterna);
    // The form state gets the rate even when it is 0, so a value from the previous product does
    // not linger.
    f.aliquotaInterna = AliquotaInterna;

    // 16: the classification (entry columns for a return to a supplier).
    const bool entrada = f.parceiroFornecedor || f.tela.tipoParceiro == 1;
    const auto classe16 = lerLinha(
        entrada ? QStringLiteral("select CF_ENT_ALIQUOTA_ICMS AS ALIQ, CF_ENT_IVA_ST AS IVA, CF_ENT_REDUCAO_BASE AS "
                                 "RED, CF_ALQ_REDUCAO_PISCOFINS from CLASSIFICACAO_FISCAL where CF_CODIGO = :cf")
                : QStringLiteral("select CF_SAI_ALIQUOTA_ICMS AS ALIQ, CF_SAI_IVA_ST AS IVA, CF_SAI_REDUCAO_BASE AS "
                                 "RED, CF_ALQ_REDUCAO_PISCOFINS from CLASSIFICACAO_FISCAL where CF_CODIGO = :cf"),
        {{QStringLiteral("cf"), ClassificacaoFiscal}});
    // The general classification comes after the per-state one and only fills ICMS rate, margin
    // and reduction still missing. The PIS/COFINS base reduction is set here alone, for later use
    // by SairSituacaoPisCofins.
    if (!classe16.isEmpty()) {
        if (valor(it, "IT_ALQICMS").sign() <= 0)
            gravarCampo(it, "IT_ALQICMS", numero(classe16, "ALIQ"));
        if (MargemSt.isZero())
            MargemSt = numero(classe16, "IVA");
        ReducaoBasePisCofins = numero(classe16, "CF_ALQ_REDUCAO_PISCOFINS");
        if (valor(it, "IT_ALQREDICMS").sign() <= 0)
            gravarCampo(it, "IT_ALQREDICMS", numero(classe16, "RED"));
        propostaPisCofinsClassificacao(ClassificacaoFiscal);
    }
    // 17-19.
    if (valor(it, "IT_ALQICMS").sign() <= 0)
        gravarCampo(it, "IT_VLRBASEICMS", Decimal());
    // The last resort for the substitution rate is the internal rate of the destination state.
    if (AliquotaSt.isZero())
        AliquotaSt = AliquotaICMS(ufDestino(), ufDestino());
    // Remembered only now, so that rates proposed by the classification are included.
    AliquotaPisProduto = valor(it, "IR_ALQPIS");
    AliquotaCofinsProduto = valor(it, "IT_ALQCOFINS");
    // 20: ST.
    if (st) {
        // The margin is added on top of the ICMS base: a base of 1000.00 with margin 40 gives a
        // substitution base of 1400.00.
        const Decimal base = valor(it, "IT_VLRBASEICMS");
        gravarCampo(it, "IT_ALQSUBSICMS", AliquotaSt);
        gravarCampo(it, "IT_ALQIVA", MargemSt);
        gravarCampo(it, "IT_VLRBASESUBS", base + percentOf(base, MargemSt));
        tela.stHabilitado = true;
    } else {
        zerarSt();
    }
    // 21-22: the balance, the Simples rate.
    SaldoEstoque = LerSaldo();
    // This is the last write to the ICMS rate, so under CO_EPPME the Simples rate replaces
    // whatever the steps above chose.
    if (configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")) && it.isEditing())
        gravarCampo(it, "IT_ALQICMS", aliquotaSimples());
    HabilitarPisCofins();
    tela.cestHabilitado = st;
    mostrarDescricoes();
    return true;
}

// Looks the texts up from the codes on the row, so call it after the codes are written. A code
// without a table entry gives a blank text; the last two are cut to 200 characters.
void ItemNotaSaida::mostrarDescricoes()
{
    const db::DataSet& it = itens();
    const auto descricao = [&](const char* sql, const char* campo) {
        return firstValue(QString::fromLatin1(sql), {{QStringLiteral("c"), textoCampo(it, campo)}}).toString().trimmed();
    };
    tela.descricaoIcms = descricao("select RTC_DESCRICAO from ICMSTRIB where RTC_CODIGO = :c", "IT_RTICMS");
    tela.descricaoIpi = descricao("select RTI_DESCRICAO from IPITRIB where RTI_CODIGO = :c", "IT_RTIPI");
    tela.descricaoPis = descricao("select RTP_DESCRICAO from PISCOFINSTRIB where RTP_CODIGO = :c", "RTP_CODIGO_PIS");
    tela.descricaoCofins =
        descricao("select RTP_DESCRICAO from PISCOFINSTRIB where RTP_CODIGO = :c", "RTP_CODIGO_COFINS");
    tela.descricaoEnquadramento =
        descricao("select EN_DESCRICAO from TAB_ENQUADRAMENTO_IPI where EN_CODIGO = :c", "IT_ENQUADRAMENTOIPI")
            .left(200);
    tela.descricaoCest = descricao("select DES_CEST from TAB_CEST where COD_CEST = :c", "IT_CEST").left(200);
}

// Proposes the classification's PIS and COFINS where the item has no situation yet. Each tax is
// tested by itself and takes code and rate together, so a product that brings its own PIS code
// keeps its PIS rate and may still receive the COFINS pair.
void ItemNotaSaida::propostaPisCofinsClassificacao(const QString& classificacao)
{
    db::DataSet& it = itens();
    const bool entrada = dm.formulario.parceiroFornecedor || dm.formulario.tela.tipoParceiro == 1;
    const auto c = lerLinha(
        entrada ? QStringLiteral("select RTP_ENT_CODIGO_PIS AS SPIS, RTP_ENT_CODIGO_COFINS AS SCOFINS, "
                                 "CF_ENT_PIS_PERC AS APIS, CF_ENT_COFINS_PERC AS ACOFINS "
                                 "from CLASSIFICACAO_FISCAL where CF_CODIGO = :cf")
                : QStringLiteral("select RTP_SAI_CODIGO_PIS AS SPIS, RTP_SAI_CODIGO_COFINS AS SCOFINS, "
                                 "CF_SAI_PIS_PERC AS APIS, CF_SAI_COFINS_PERC AS ACOFINS "
                                 "from CLASSIFICACAO_FISCAL where CF_CODIGO = :cf"),
        {{QStringLiteral("cf"), classificacao}});
    if (c.isEmpty())
        return;
    if (textoCampo(it, "RTP_CODIGO_PIS").isEmpty()) {
        gravarCampo(it, "RTP_CODIGO_PIS", textoOuBranco(c, "SPIS"));
        gravarCampo(it, "IR_ALQPIS", numero(c, "APIS"));
    }
    if (textoCampo(it, "RTP_CODIGO_COFINS").isEmpty()) {
        gravarCampo(it, "RTP_CODIGO_COFINS", textoOuBranco(c, "SCOFINS"));
        gravarCampo(it, "IT_ALQCOFINS", numero(c, "ACOFINS"));
    }
}

// Clears the stored substitution figures together, so that no base or value outlives its rate, and
// closes the fields. TemSubstituicao is left to the caller.
void ItemNotaSaida::zerarSt()
{
    db::DataSet& it = itens();
    for (const char* c : {"IT_ALQSUBSICMS", "IT_ALQIVA", "IT_VLRBASESUBS", "IT_VLRICMSSUBS", "IT_VLRRETIDA"})
        gravarCampo(it, c, Decimal());
    tela.stHabilitado = false;
}

// Looks the nature up by the CFOP shown in the window, so tela.cfop must be set first. When none
// matches, the codes and description go blank, ConsumidorFinal is false and NaturezaSemTributacao
// is true, since a blank type is not "1".
bool ItemNotaSaida::CarregarNatureza()
{
    NotaSaidaFormState& f = dm.formulario;
    db::DataSet& it = itens();
    CstIcmsNatureza.clear();
    CstIpiNatureza.clear();
    ConsumidorFinal = false;
    const auto n = lerLinha(QStringLiteral("select NO_REGISTRO, NO_DESCRICAO, RTC_CODIGO, RTI_CODIGO, RTC_TIPO, "
                                           "NO_CONSUMIDOR, EMT_REGISTRO from NATUREZAOPE where NO_CODIGO = :c"),
                            {{QStringLiteral("c"), tela.cfop.trimmed()}});
    tela.descricaoCfop = textoOuBranco(n, "NO_DESCRICAO");
    if (!n.isEmpty() && it.isEditing())
        gravarCampo(it, "NO_REGISTRO", n.value(QStringLiteral("NO_REGISTRO")));
    CstIcmsNatureza = textoOuBranco(n, "RTC_CODIGO");
    CstIpiNatureza = textoOuBranco(n, "RTI_CODIGO");
    ConsumidorFinal = textoOuBranco(n, "NO_CONSUMIDOR") == QLatin1String("S");
    // A nature without a movement type leaves the previous one standing. SairQuantidade later
    // takes a value of 1 or more to mean that the operation moves stock.
    if (!textoOuBranco(n, "EMT_REGISTRO").isEmpty())
        f.TipoMovimentoEstoque = textoOuBranco(n, "EMT_REGISTRO").toInt();
    NaturezaSemTributacao = textoOuBranco(n, "RTC_TIPO") != QLatin1String("1");
    // The tax codes and rate on the row are replaced only if the nature was changed. Otherwise
    // just the nature's key is stored and the rest stays in the members for the product load to
    // use.
    if (NaturezaAlterada && it.isEditing()) {
        gravarCampo(it, "IT_RTICMSTIPO",
               ConsumidorFinal || NaturezaSemTributacao ? QStringLiteral("2") : QStringLiteral("1"));
        gravarCampo(it, "IT_RTICMS", CstIcmsNatureza);
        gravarCampo(it, "IT_RTIPI", CstIpiNatureza);
        // A final consumer or non-taxpayer gets the rate within the company's own state, even when
        // the destination is another one.
        const bool interna = ConsumidorFinal || clienteNaoContribuinte();
        gravarCampo(it, "IT_ALQICMS", AliquotaICMS(ufEmpresa(), interna ? ufEmpresa() : ufDestino()));
        if (configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")))
            gravarCampo(it, "IT_ALQICMS", aliquotaSimples());
        if (AliquotaInterna.sign() > 0)
            gravarCampo(it, "IT_ALQICMS", AliquotaInterna);
    }
    return false;
}

// ---------------------------------------------------------------- exits

bool ItemNotaSaida::SairCodigo(const QString& codigo)
{
    // Leaving the product code first does a light lookup for key, description, stock flag and
    // division, then restores the substitution data from the row. The full tax load runs after
    // that, and only for a changed product.
    db::DataSet& it = itens();
    const QString coluna = TipoItem == QLatin1Char('S') ? configuracaoEmpresa().campoCodigoCompras : NomeCampo();
    if (!codigo.trimmed().isEmpty() && !coluna.isEmpty()) {
        const TDadosProduto p = PegarDadosProduto(EmpresaProdutos(configuracaoEmpresa().CECODEMP), coluna, codigo.trimmed());
        if (p.Registro > 0) {
            RegistroProduto = p.Registro;
            // A description is replaced when blank or when it is still the text of the previous or
            // the new product. A text the user edited matches neither and stays.
            const QString descricao = textoCampo(it, "IT_DESCRICAO");
            if (descricao.isEmpty() || descricao == DescricaoProduto.trimmed() || descricao == p.Descricao.trimmed())
                gravarCampo(it, "IT_DESCRICAO", p.Descricao);
            DescricaoProduto = textoCampo(it, "IT_DESCRICAO");
            gravarCampo(it, "PR_REGISTRO", p.Registro);
            ProdutoMovimentaEstoque =
                firstValue(QStringLiteral("select PR_MOV_ESTOQUE from PRODUTOS where PR_REGISTRO = :p"),
                           {{QStringLiteral("p"), p.Registro}}).toString().trimmed();
        }
        if (itemGoods())
            AtualizarPesoItem(dm, it.field(QStringLiteral("IT_PESO")).asDouble());
        SairDivisao(textoCampo(it, "DV_REGISTRO"));
    }
    // A margin on the row is the sign that the item has substitution, and its figures are taken
    // back into the members. A full product load further down works them out again.
    if (valor(it, "IT_ALQIVA").sign() > 0) {
        TemSubstituicao = true;
        AliquotaSt = valor(it, "IT_ALQSUBSICMS");
        MargemSt = valor(it, "IT_ALQIVA");
    } else {
        TemSubstituicao = false;
    }
    if (codigo.trimmed().isEmpty()) {
        const QString rotulo = TipoItem == QLatin1Char('S')   ? QStringLiteral("Serviço")
                               : TipoItem == QLatin1Char('R') ? QStringLiteral("Código")
                                                              : QStringLiteral("Produto");
        advertir(QStringLiteral("É necessário especificar o código do ") + rotulo);
        return false;
    }
    // Passing through the field with the same product skips the load, so rates the user adjusted
    // are not overwritten. After a failed load the flag stays set, and the next exit tries again.
    if (ProdutoAlterado && !ConsistirItem(1, codigo)) {
        advertir(QStringLiteral("Produto não localizado!!! "));
        return false;
    }
    VisibilidadeSaldo();
    ProdutoAlterado = false;
    return true;
}

// Stores the ICMS situation in its three-digit form and, if it changed, opens or closes the fields
// that depend on its tax type. A text that is not a number is taken as 0.
bool ItemNotaSaida::SairSituacaoIcms(const QString& textoDigitado)
{
    db::DataSet& it = itens();
    bool ok = false;
    const int n = textoDigitado.trimmed().toInt(&ok);
    const QString codigo = StrZero(ok ? n : 0, 3);
    // Input that differs from its padded form raises the flag, as "60" does against "060". The
    // flag may also be up already when the method is called.
    if (codigo != textoDigitado)
        CstIcmsAlterado = true;
    if (it.isEditing())
        gravarCampo(it, "IT_RTICMS", codigo);
    const auto linha = lerLinha(
        QStringLiteral("select RTC_TIPO, SUBSTITUICAO, RTC_DESCRICAO from ICMSTRIB where RTC_CODIGO = :c"),
        {{QStringLiteral("c"), codigo}});
    tela.descricaoIcms = textoOuBranco(linha, "RTC_DESCRICAO");
    // Without a change only the code and its description are refreshed, so typed rates and bases
    // survive a mere pass through the field.
    if (!CstIcmsAlterado)
        return true;
    CstIcmsAlterado = false;
    dm.TipoTributacaoItem = linha.isEmpty() ? 0 : textoOuBranco(linha, "RTC_TIPO").toInt();
    const bool mercadoriaEditando = dm.cdsNfItens.isEditing() && itemGoods();
    if (dm.TipoTributacaoItem == 1) {
        // A rate already on the row is kept; only a zero one is looked up, by the same internal or
        // destination choice as in CarregarNatureza.
        if (valor(it, "IT_ALQICMS").isZero()) {
            const bool interna = ConsumidorFinal || clienteNaoContribuinte();
            gravarCampo(it, "IT_ALQICMS", AliquotaICMS(ufEmpresa(), interna ? ufEmpresa() : ufDestino()));
        }
        // A small business's credit rate is the ICMS rate only: the ST rate
        // stays the destination's.
        if (configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")) && mercadoriaEditando)
            gravarCampo(it, "IT_ALQICMS", aliquotaSimples());
        tela.icmsHabilitado = true;
        TemSubstituicao = textoOuBranco(linha, "SUBSTITUICAO") == QLatin1String("S");
        if (!TemSubstituicao) {
            zerarSt();
        } else {
            // The margin and rate come from the members, which the last product load or SairCodigo
            // left there, so the substitution base can be rebuilt without reading the product
            // again.
            const Decimal base = valor(it, "IT_VLRBASEICMS");
            gravarCampo(it, "IT_ALQSUBSICMS", AliquotaSt);
            gravarCampo(it, "IT_ALQIVA", MargemSt);
            gravarCampo(it, "IT_VLRBASESUBS", percentOf(base, MargemSt) + base);
            tela.stHabilitado = true;
        }
        if (mercadoriaEditando && AliquotaInterna.sign() > 0)
            gravarCampo(it, "IT_ALQICMS", AliquotaInterna);
    } else {
        tela.icmsHabilitado = false;
        gravarCampo(it, "IT_ALQICMS", Decimal());
        gravarCampo(it, "IT_VLRBASEICMS", Decimal());
    }
    // An unknown code has been handled as tax type 0 by now, so rate and base are already zero
    // when it is refused. With IgnorarValidacao set it passes without a message.
    if (linha.isEmpty() && !IgnorarValidacao) {
        MessageService::information(configuracaoEmpresa().caption,
                                    QStringLiteral("Situação Tributária de ICMS não cadastrada!"));
        return false;
    }
    return true;
}

// A blank IPI situation is refused, but an unknown one is only reported and the user may go on.
bool ItemNotaSaida::SairSituacaoIpi(const QString& textoDigitado)
{
    db::DataSet& it = itens();
    if (textoDigitado.trimmed().isEmpty()) {
        advertir(QStringLiteral("Informe uma Situação Tributária de IPI!!! "));
        return false;
    }
    // Padding to three digits is needed both for the table lookup and for classeIpi, which
    // compares three-digit text.
    const QString codigo = CompletarZeros(textoDigitado.trimmed(), 3);
    gravarCampo(it, "IT_RTIPI", codigo);
    const QVariant descricao = firstValue(QStringLiteral("select RTI_DESCRICAO from IPITRIB where RTI_CODIGO = :c"),
                                          {{QStringLiteral("c"), codigo}});
    if (!descricao.isValid()) {
        if (!IgnorarValidacao)
            mensagem(QStringLiteral("Situação Tributária de IPI não cadastrada!"));
        tela.descricaoIpi.clear();
        // For an unknown code the method ends here, so the IPI rate and the state of its fields
        // stay as they were.
        return true;
    }
    tela.descricaoIpi = descricao.toString();
    const ClasseIpi classe = classeIpi(codigo);
    tela.aliquotaIpiHabilitada = classe == ClasseIpi::Tributado;
    tela.rotuloIpiHabilitado = classe == ClasseIpi::Tributado || classe == ClasseIpi::AliquotaFechada;
    // A rate may remain only on a taxed situation. Going from "050" to "052" clears it and closes
    // the field.
    if (classe != ClasseIpi::Tributado)
        gravarCampo(it, "IT_ALQIPI", Decimal());
    return true;
}

// A blank code gives false without a message. A code not in the table passes and leaves the
// description shown before.
bool ItemNotaSaida::SairEnquadramento(const QString& textoDigitado)
{
    if (textoDigitado.trimmed().isEmpty()) {
        tela.descricaoEnquadramento.clear();
        return false;
    }
    const QVariant d = firstValue(
        QStringLiteral("select EN_DESCRICAO from TAB_ENQUADRAMENTO_IPI where EN_CODIGO = :c"),
        {{QStringLiteral("c"), textoDigitado.trimmed()}});
    if (d.isValid())
        tela.descricaoEnquadramento = d.toString().left(200);
    return true;
}

// Derives the state of the PIS and COFINS fields from the codes on the row, so a new code must be
// stored before the call. Code "01" opens base and rate, "03" opens the rate alone under a "$"
// label, and a blank closes both.
void ItemNotaSaida::HabilitarPisCofins()
{
    const db::DataSet& it = itens();
    const GrupoPisCofins pis = grupoPisCofins(textoCampo(it, "RTP_CODIGO_PIS"));
    const GrupoPisCofins cofins = grupoPisCofins(textoCampo(it, "RTP_CODIGO_COFINS"));
    tela.basePisHabilitada = pis == GrupoPisCofins::BaseAliquota;
    tela.aliquotaPisHabilitada = pis != GrupoPisCofins::Fechado;
    tela.rotuloPis = pis == GrupoPisCofins::Quantidade ? QStringLiteral("$ PIS") : QStringLiteral("% PIS");
    tela.baseCofinsHabilitada = cofins == GrupoPisCofins::BaseAliquota;
    tela.aliquotaCofinsHabilitada = cofins != GrupoPisCofins::Fechado;
    tela.rotuloCofins = cofins == GrupoPisCofins::Quantidade ? QStringLiteral("$ Cofins") : QStringLiteral("% Cofins");
}

// One routine serves both taxes: "P" means PIS and any other letter COFINS. The column names,
// label and remembered rate are chosen at the top, so the rest stays the same for both.
bool ItemNotaSaida::SairSituacaoPisCofins(QChar imposto, const QString& textoDigitado)
{
    db::DataSet& it = itens();
    const bool pis = imposto == QLatin1Char('P');
    const char* campoSituacao = pis ? "RTP_CODIGO_PIS" : "RTP_CODIGO_COFINS";
    const char* campoBase = pis ? "IT_BASEPIS" : "IT_BASECOFINS";
    const char* campoAliquota = pis ? "IR_ALQPIS" : "IT_ALQCOFINS";
    QString& rotulo = pis ? tela.rotuloPis : tela.rotuloCofins;
    const QString rotuloPercentual = pis ? QStringLiteral("% PIS") : QStringLiteral("% Cofins");
    if (textoDigitado.trimmed().isEmpty()) {
        rotulo = rotuloPercentual;
        advertir(QStringLiteral("Informe um código válido!"));
        return false;
    }
    const QString codigo = CompletarZeros(textoDigitado.trimmed(), 2);
    gravarCampo(it, campoSituacao, codigo);
    const QString descricao =
        firstValue(QStringLiteral("select RTP_DESCRICAO from PISCOFINSTRIB where RTP_CODIGO = :c"),
                   {{QStringLiteral("c"), codigo}}).toString();
    (pis ? tela.descricaoPis : tela.descricaoCofins) = descricao;
    bool passou = true;
    // An unknown code makes the result false, but the fields and totals are still worked out
    // below, so the row stays consistent with the code it holds.
    if (descricao.trimmed().isEmpty()) {
        MessageService::error(QStringLiteral("Supervisor"), QStringLiteral("Código não encontrado!"));
        passou = false;
    }
    HabilitarPisCofins();
    const Decimal subtotal = valor(it, "IT_VLRSUBTOTAL");
    // The classification's reduction lowers the item subtotal before rounding to cents: a subtotal
    // of 200.00 with a reduction of 10 gives a base of 180.00. Without a reduction the subtotal is
    // the base.
    const Decimal base = ReducaoBasePisCofins.sign() > 0 ? subtotal - percentOf(subtotal, ReducaoBasePisCofins)
                                                         : subtotal;
    gravarCampo(it, campoBase, roundCents(base));
    const GrupoPisCofins grupo = grupoPisCofins(codigo);
    if (grupo == GrupoPisCofins::Quantidade)
        gravarCampo(it, campoBase, Decimal());
    gravarCampo(it, campoAliquota, pis ? AliquotaPisProduto : AliquotaCofinsProduto);
    if (grupo != GrupoPisCofins::BaseAliquota) {
        gravarCampo(it, campoBase, Decimal());
        gravarCampo(it, campoAliquota, Decimal());
    }
    // The item is recalculated after base and rate are final, as both have just been rewritten.
    CalcularItem();
    return passou;
}

// Only the situation "002" on the product answers no. With no product chosen, or one without a
// situation, the answer is yes and the base reduction stays available.
bool ItemNotaSaida::ProdutoTributaIpi() const
{
    if (RegistroProduto <= 0)
        return true;
    const auto p = lerLinha(QStringLiteral("select RTI_CODIGO from PRODUTOS where PR_REGISTRO = :p"),
                            {{QStringLiteral("p"), RegistroProduto}});
    return textoOuBranco(p, "RTI_CODIGO") != QLatin1String("002");
}

// Applies to goods only. Where the reduction is closed, a rate left on the row is cleared too, so
// it cannot go on acting from a field the user can no longer reach.
void ItemNotaSaida::AplicarReducaoProduto()
{
    if (TipoItem != QLatin1Char('P'))
        return;
    tela.reducaoHabilitada = ProdutoTributaIpi();
    db::DataSet& it = itens();
    if (!tela.reducaoHabilitada && it.isEditing())
        gravarCampo(it, "IT_ALQREDICMS", Decimal());
}

// The CEST goes with tax substitution: without it, or on an item that is not goods, the code is
// blanked and the field closed. Gravar checks the other half of the rule and refuses a
// substitution item without a CEST.
void ItemNotaSaida::HabilitarCampoCEST()
{
    db::DataSet& it = itens();
    tela.cestHabilitado = itemGoods() && IcmsTemSubstituicao(textoCampo(it, "IT_RTICMS"));
    if (it.isEditing() && (!itemGoods() || !tela.cestHabilitado))
        gravarCampo(it, "IT_CEST", QString());
    if (!tela.cestHabilitado)
        tela.descricaoCest.clear();
}

// A blank code keeps the description shown, while a code not in the table clears it.
void ItemNotaSaida::MostrarCest(const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return;
    tela.descricaoCest = firstValue(QStringLiteral("select DES_CEST from TAB_CEST where COD_CEST = :c"),
                                    {{QStringLiteral("c"), codigo.trimmed()}})
                             .toString()
                             .left(200);
}

// Reads the stock balance of the row's product and division, so both must be on the row before the
// call. The result is also kept in SaldoEstoque, which SaldoInsuficiente compares; no row gives 0.
double ItemNotaSaida::LerSaldo()
{
    const db::DataSet& it = itens();
    // The balance is asked for at 23:59:59 of the day, so movements made at any hour of it fall
    // before the moment asked for. An injected clock fixes the day.
    const QDate dia = hoje_ ? hoje_() : QDate::currentDate();
    const auto linha = lerLinha(
        QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO(:e, :d, :p, :data, 1)"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP},
         {QStringLiteral("d"), int(it.field(QStringLiteral("DV_REGISTRO")).asInteger())},
         {QStringLiteral("p"), int(it.field(QStringLiteral("PR_REGISTRO")).asInteger())},
         {QStringLiteral("data"), QDateTime(dia, QTime(23, 59, 59))}},
        db::kSecondConnection);
    SaldoEstoque = linha.value(QStringLiteral("SALDO")).toDouble();
    return SaldoEstoque;
}

// Compares with the balance last read and does not refresh it. Product and operation must both
// move stock, and returns to a supplier are exempt. With a balance of 10, a quantity of 10 is
// accepted and 11 is insufficient.
bool ItemNotaSaida::SaldoInsuficiente() const
{
    const NotaSaidaFormState& f = dm.formulario;
    return ProdutoMovimentaEstoque == QLatin1String("S") && OperacaoMovimentaEstoque == QLatin1String("S") &&
           !(f.parceiroFornecedor || f.tela.tipoParceiro == 1) && itemGoods() && !notaComplementarOuAjuste() &&
           itens().field(QStringLiteral("IT_QUANTIDADE")).asDouble() > SaldoEstoque;
}

void ItemNotaSaida::avisarSaldo()
{
    Aviso(QStringLiteral("Produto com saldo insuficiente em estoque!!!"));
}

void ItemNotaSaida::VisibilidadeSaldo()
{
    if (ProdutoMovimentaEstoque == QLatin1String("S") && OperacaoMovimentaEstoque == QLatin1String("S"))
        tela.saldoVisivel = configuracaoEmpresa().flag(QStringLiteral("CO_MOSTRA_ESTOQUE_FATURAMENTO"));
}

// The tab needs goods, a destination outside the company's state and a final consumer. Call it
// again after ConsumidorFinal changes, as SairCfop does.
void ItemNotaSaida::VisibilidadeDifal()
{
    tela.abaDifalVisivel = itemGoods() && ufDestino() != ufEmpresa() && ConsumidorFinal;
}

// The balance and the operation's stock flag are refreshed before the test, as SaldoInsuficiente
// works from both. The flag is "S" when the movement type is 1 or more.
bool ItemNotaSaida::SairQuantidade()
{
    if (IgnorarValidacao)
        return true;
    if (!ConsistirItem(2))
        return false;
    SaldoEstoque = LerSaldo();
    OperacaoMovimentaEstoque = dm.formulario.TipoMovimentoEstoque >= 1 ? QStringLiteral("S") : QStringLiteral("N");
    VisibilidadeSaldo();
    bool passou = true;
    if (SaldoInsuficiente()) {
        avisarSaldo();
        // The warning is shown in either case; the setting only decides whether the user may go on
        // with a negative balance. Weight and totals are updated even when the answer is no.
        passou = configuracaoEmpresa().flag(QStringLiteral("CO_PRODUTO_NEGATIVO"));
    }
    db::DataSet& it = itens();
    if (itemGoods()) {
        // The weight follows the quantity: 4 units of a product weighing 2.5 give 10.
        gravarCampo(it, "IT_PESO",
               it.field(QStringLiteral("IT_QUANTIDADE")).asDouble() *
                   PesoDoProduto(int(it.field(QStringLiteral("PR_REGISTRO")).asInteger())));
        if (configuracaoEmpresa().flag(QStringLiteral("CO_UNDMEDMULTIPLA")))
            AtualizarPesoItem(dm, it.field(QStringLiteral("IT_PESO")).asDouble());
    }
    CalcularItem();
    return passou;
}

// For an item counted by weight this is the mirror of SairQuantidade: it derives the quantity from
// the weight, then tests the balance read earlier.
bool ItemNotaSaida::SairPeso()
{
    if (IgnorarValidacao)
        return true;
    if (!ConsistirItem(5))
        return false;
    db::DataSet& it = itens();
    // Only a zero quantity is derived, so one already entered is kept. A weight of 10 with a unit
    // weight of 2.5 gives 4.
    if (textoCampo(it, "IT_OPERACAO") == QLatin1String("2") && it.field(QStringLiteral("IT_QUANTIDADE")).asDouble() == 0) {
        // No quantity can be derived from a product without unit weight.
        if (PesoUnitario > 0)
            gravarCampo(it, "IT_QUANTIDADE", it.field(QStringLiteral("IT_PESO")).asDouble() / PesoUnitario);
        else
            Aviso(QStringLiteral("Produto sem peso unitário: informe a quantidade."));
    }
    if (SaldoInsuficiente()) {
        avisarSaldo();
        // Totals are recalculated on this way out too, so the item shown matches its weight even
        // though the exit is refused.
        if (!configuracaoEmpresa().flag(QStringLiteral("CO_PRODUTO_NEGATIVO"))) {
            CalcularItem();
            return false;
        }
    }
    CalcularItem();
    return true;
}

// Checks the text and recalculates the item, but does not write the code to the row itself. Steps
// 2 and 5 and SairPeso read the operation from there.
bool ItemNotaSaida::SairOperacao(const QString& textoDigitado)
{
    if (IgnorarValidacao)
        return true;
    const QString op = textoDigitado.trimmed();
    if (op != QLatin1String("1") && op != QLatin1String("2")) {
        advertir(QStringLiteral("Informe \"1\" para Quantidade ou \"2\" para Peso..."));
        return false;
    }
    CalcularItem();
    return true;
}

// A blank division passes and leaves the row as it is; for goods, step 6 is what insists on one. A
// typed code must exist for the current company.
bool ItemNotaSaida::SairDivisao(const QString& textoDigitado)
{
    db::DataSet& it = itens();
    const QString codigo = textoDigitado.trimmed();
    if (codigo.isEmpty()) {
        tela.descricaoDivisao.clear();
        return true;
    }
    bool ok = false;
    const int divisao = codigo.toInt(&ok);
    // Text that is not a number skips the query and counts as not found.
    const QVariant d =
        ok ? firstValue(QStringLiteral("select DV_DESCRICAO from DIVISAO where CECODEMP = :e and DV_REGISTRO = :d"),
                        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("d"), divisao}})
           : QVariant();
    if (!d.isValid()) {
        mensagem(QStringLiteral("Código não encontrado!"));
        tela.descricaoDivisao.clear();
        // An unknown division is removed from the row as well, so a refused code is not posted
        // with the item.
        if (it.isEditing())
            gravarCampo(it, "DV_REGISTRO", QVariant());
        return false;
    }
    tela.descricaoDivisao = d.toString();
    if (it.isEditing())
        gravarCampo(it, "DV_REGISTRO", divisao);
    return true;
}

// Takes the typed CFOP into the window state and loads its nature, which also brings the consumer
// flag and, after a change, the tax codes.
bool ItemNotaSaida::SairCfop(const QString& textoDigitado)
{
    if (IgnorarValidacao)
        return true;
    bool passou = true;
    tela.cfop = textoDigitado.trimmed();
    if (tela.cfop.isEmpty()) {
        advertir(kCfopInvalido);
        passou = false;
    } else {
        // The first digit must agree between item and invoice. With the invoice at 5102, typing
        // 6102 moves the form's CFOP to 6102, so Gravar's comparison holds; typing 5405 leaves it
        // at 5102.
        const QString nota = cfopNota();
        if (nota.left(1) != tela.cfop.left(1))
            dm.formulario.CfopNota = tela.cfop;
        CarregarNatureza();
    }
    // Cleared only after CarregarNatureza, which reads the flag to decide whether to rewrite the
    // item's tax fields.
    NaturezaAlterada = false;
    VisibilidadeDifal();
    return passou;
}

// The header marks are only switched on here; an item without the mark does not switch them off,
// since another item may need them. Import invoices are left out, as is a header not being edited.
void ItemNotaSaida::aplicarFreteSeguroNaNota()
{
    db::DataSet& h = dm.QuNfSaida;
    if (!h.isEditing() || notaImportacao())
        return;
    const db::DataSet& it = itens();
    if (marcado(it, "IT_SOMAFRETE"))
        gravarCampo(h, "NF_SOMAFRETE", QStringLiteral("S"));
    if (marcado(it, "IT_SOMASEGURO"))
        gravarCampo(h, "NF_SOMASEGURO", QStringLiteral("S"));
}

// ---------------------------------------------------------------- save

bool ItemNotaSaida::Gravar()
{
    // Refusals come before the post, so a rejected item stays in edit with its data for the user
    // to correct. The order is CFOP, CEST, substitution rate, then the numbered steps.
    db::DataSet& it = itens();
    if (tela.cfop.trimmed().left(1) != cfopNota().left(1)) {
        advertir(kCfopInvalido);
        return false;
    }
    if (IcmsTemSubstituicao(textoCampo(it, "IT_RTICMS")) && textoCampo(it, "IT_CEST").isEmpty()) {
        advertir(QStringLiteral("Produto com Situação Tributária precisa de um código CEST Válido!!! "));
        return false;
    }
    if (itemGoods())
        if (const QString recusa = RecusaSubstituicaoSemAliquota(it, ufDestino()); !recusa.isEmpty()) {
            advertir(recusa);
            return false;
        }
    // The stored choice is a zero-based index kept per company: type "1" is saved as 0 and "2" as
    // 1. A blank type would give -1, which qMax lifts to 0.
    GravarIni(QStringLiteral("TfmCadItensPedidoVenda"), QStringLiteral("dbcbTipoIcms") + configuracaoEmpresa().CECODEMP,
              QString::number(qMax(0, textoCampo(it, "IT_RTICMSTIPO").toInt() - 1)), QStringLiteral("KVMARLO.INI"));
    // Step 1 is left out on purpose of keeping the row: it would load the product again and
    // overwrite what the user adjusted.
    for (int passo : {2, 3, 4, 5, 6})
        if (!ConsistirItem(passo))
            return false;
    if (textoCampo(it, "IT_PRODUTO").isEmpty())
        return false;
    dm.CfopItem = tela.cfop.trimmed();
    // The key and description held in the members win over the row's, provided that a product was
    // loaded and its description is not blank.
    if (RegistroProduto > 0 && !DescricaoProduto.trimmed().isEmpty()) {
        gravarCampo(it, "PR_REGISTRO", RegistroProduto);
        gravarCampo(it, "IT_DESCRICAO", DescricaoProduto);
    }
    it.post();
    // Only modes 0 and 2 renumber. The page passed is the reverse of tipoDaPagina: "S" is 1, "R"
    // is 2 and goods 0.
    const int modo = dm.formulario.ModoItem;
    // The rows of the item's own kind are renumbered.
    if (modo == 0 || modo == 2)
        RenumerarItens(dm, TipoItem == QLatin1Char('S') ? 1 : (TipoItem == QLatin1Char('R') ? 2 : 0), modo);
    // The totals come after the post, so that they take in the item as it was just stored.
    RecalcularTotalNota(dm);
    return true;
}

// The number goes back before the cancel, because afterwards the row is no longer in insert state.
// An edited row keeps its number, and a row in neither state is left alone.
void ItemNotaSaida::Cancelar()
{
    db::DataSet& it = itens();
    if (it.state() == db::DataSet::State::Insert)
        dm.DevolverNumeroItem(TipoItem);
    if (it.isEditing())
        it.cancel();
}

}  // namespace kv::invoicing
