#include "invoicing/CamposNota.h"
#include "invoicing/LeiturasItemNota.h"
#include "invoicing/ProdutosDaNota.h"
#include "invoicing/TdmNotaSaida.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "db/TableUpdates.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "invoicing/NotaSaidaTotais.h"
#include "tax/TaxRounding.h"

#include <memory>

namespace kv::invoicing {

namespace {

std::unique_ptr<TdmNotaSaida>& unica()
{
    static std::unique_ptr<TdmNotaSaida> dm;
    return dm;
}

// header := header - anterior + atual (or - anterior alone on a delete).
void ajustar(db::DataSet& cabecalho, const char* campo, const Decimal& anterior, const Decimal& atual,
             bool excluindo)
{
    Decimal v = valor(cabecalho, campo) - anterior;
    if (!excluindo)
        v += atual;
    cabecalho.setValue(QLatin1String(campo), v);
}

void ajustarPeso(db::DataSet& cabecalho, const char* campo, double anterior, double atual, bool excluindo)
{
    double v = cabecalho.field(QLatin1String(campo)).asDouble() - anterior;
    if (!excluindo)
        v += atual;
    cabecalho.setValue(QLatin1String(campo), v);
}

QString sqlItens(const char* tipo)
{
    return QStringLiteral("select * from NOTASAIDAITENS where NF_REGISTRO = :data1 and IT_TIPOPRODUTO = '%1' "
                          "order by IT_NUMERO")
        .arg(QLatin1String(tipo));
}

}  // namespace

TdmNotaSaida::TdmNotaSaida(QObject* parent) : QObject(parent)
{
    QuNfSaida.setSql(QStringLiteral("select * from NOTASAIDA where CECODEMP = :data1 and NF_REGISTRO = :data2"));
    QuNfSaida.setCachedUpdates(true);
    db::useTableUpdates(QuNfSaida, QStringLiteral("NOTASAIDA"), {QStringLiteral("NF_REGISTRO")});
    QuNfSaida.Log = true;
    QuNfSaida.PrimaryKeys = {QStringLiteral("NF_REGISTRO")};
    QuNfSaida.beforePost = [this](db::DataSet& h) {
        // The log names the invoice by the number it is saved under.
        QuNfSaida.Codigo = h.field(QStringLiteral("NF_NUMERO")).asString().trimmed();
        // The user who entered the invoice, and no IRRF below the company's minimum.
        if (formulario.usuario > 0)
            h.setValue(QStringLiteral("US_REGISTRO"), formulario.usuario);
        if (valor(h, "NF_VLRIRRF") < formulario.ValorMinimoIrrf)
            h.setValue(QStringLiteral("NF_VLRIRRF"), Decimal());
    };

    prepararItens(cdsNfItens, QLatin1Char('P'));
    prepararItens(cdsNfItensServ, QLatin1Char('S'));
    prepararItens(cdsNfItensRemessa, QLatin1Char('R'));
    cdsNfItens.setSql(sqlItens("P"));
    cdsNfItensServ.setSql(sqlItens("S"));
    cdsNfItensRemessa.setSql(sqlItens("R"));

    cdsNfItens.onNewRecord = [this](db::DataSet& it) {
        it.setValue(QStringLiteral("NF_REGISTRO"), registroNota());
        it.setValue(QStringLiteral("IT_TIPOPRODUTO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_ALQCOMISSAO"), Decimal());
        it.setValue(QStringLiteral("IT_QUANTIDADE"), 1.0);
        it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_SOMAFRETE"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_SOMASEGURO"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_VTOT_TRIB"), Decimal());
    };
    cdsNfItensServ.onNewRecord = [this](db::DataSet& it) {
        it.setValue(QStringLiteral("NF_REGISTRO"), registroNota());
        it.setValue(QStringLiteral("IT_TIPOPRODUTO"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_ALQCOMISSAO"), Decimal());
        it.setValue(QStringLiteral("IT_QUANTIDADE"), 1.0);
        it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_VTOT_TRIB"), Decimal());
    };
    cdsNfItensRemessa.onNewRecord = [this](db::DataSet& it) {
        it.setValue(QStringLiteral("NF_REGISTRO"), registroNota());
        it.setValue(QStringLiteral("IT_TIPOPRODUTO"), QStringLiteral("R"));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), 1.0);
        it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("N"));
        it.setValue(QStringLiteral("IT_VTOT_TRIB"), Decimal());
    };

    cdsNfItens.afterInsert = [this](db::DataSet& it) { numerarItem(it, QLatin1Char('P')); };
    cdsNfItensServ.afterInsert = [this](db::DataSet& it) { numerarItem(it, QLatin1Char('S')); };
    cdsNfItensRemessa.afterInsert = [this](db::DataSet& it) { numerarItem(it, QLatin1Char('R')); };

    cdsNfItens.beforePost = [this](db::DataSet& it) { cargaTributariaAproximada(it); };
    cdsNfItens.afterPost = [this](db::DataSet& it) {
        Excluindo = false;
        if (formulario.operacaoAlterada)
            return;
        calcula_tributacao(it.field(QStringLiteral("NO_REGISTRO")).asInteger());
        if (ItemReposicionar != 0 && it.field(QStringLiteral("IT_NUMERO")).asInteger() != ItemReposicionar)
            it.locate(QStringLiteral("IT_NUMERO"), ItemReposicionar);
    };
    cdsNfItens.beforeDelete = [this](db::DataSet& it) {
        Excluindo = true;
        calcula_tributacao(it.field(QStringLiteral("NO_REGISTRO")).asInteger());
    };
    cdsNfItensServ.afterPost = [this](db::DataSet& it) { aposGravarServico(it); };
    cdsNfItensServ.beforeDelete = [this](db::DataSet& it) { antesExcluirServico(it); };
    cdsNfItensRemessa.afterPost = [this](db::DataSet&) { somarOutrasOperacoes(); };
    cdsNfItensRemessa.afterDelete = [this](db::DataSet&) { somarOutrasOperacoes(); };

    cdsPDTodosItens.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    cdsPDTodosItens.setSql(QStringLiteral(
        "select I.*, P.PR_CLASSFISCAL, P.PR_ALQICMS, P.PR_CHAVE01, P.PR_ALQICMSSUB, P.PR_ALQMARGEM, "
        "P.RTP_SAI_CODIGO_PIS, P.RTP_SAI_CODIGO_COFINS, P.PR_ALQPISPASEP, P.PR_ALQCOFINS from "
        "PEDIDOVENDASITENS I "
        "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO "
        "where I.PV_REGISTRO = :PV_REGISTRO order by I.PV_REGISTRO, I.IT_NUMERO"));
}

TdmNotaSaida::~TdmNotaSaida() = default;

TdmNotaSaida& TdmNotaSaida::instancia()
{
    if (!unica())
        unica() = std::make_unique<TdmNotaSaida>();
    return *unica();
}

void TdmNotaSaida::liberar()
{
    unica().reset();
}

void TdmNotaSaida::prepararItens(db::DataSet& itens, QChar)
{
    itens.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    itens.setCachedUpdates(true);
    db::useTableUpdates(itens, QStringLiteral("NOTASAIDAITENS"),
                        {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")});
    itens.addCalculatedField(
        QStringLiteral("TOTAL_DESCONTO"),
        [](const db::DataSet& it) {
            const Decimal total = Arredondar(valor(it, "IT_VLRDESCONTO"), 2, 0) +
                                  Arredondar(valor(it, "IT_VLRDESCRATEIO"), 2, 0);
            return QVariant(total.toString(2));
        },
        {QStringLiteral("IT_VLRDESCONTO"), QStringLiteral("IT_VLRDESCRATEIO")});
    itens.addCalculatedField(QStringLiteral("calc_NF_Serie"), [this](const db::DataSet&) {
        return QuNfSaida.isOpen() && !QuNfSaida.isEmpty() ? QuNfSaida.value(QStringLiteral("NF_SERIE"))
                                                          : QVariant(QString());
    });
}

void TdmNotaSaida::AbrirItemGravado(ui::TKvQuery& consulta, int item) const
{
    consulta.setSql(QStringLiteral("select * from NOTASAIDAITENS where NF_REGISTRO = :nota and IT_NUMERO = :item"));
    consulta.PrimaryKeys = {QStringLiteral("NF_REGISTRO"), QStringLiteral("IT_NUMERO")};
    consulta.setParam(QStringLiteral("nota"), registroNota());
    consulta.setParam(QStringLiteral("item"), item);
    consulta.open();
}

int TdmNotaSaida::registroNota() const
{
    if (!QuNfSaida.isOpen() || QuNfSaida.isEmpty())
        return 0;
    return int(QuNfSaida.field(QStringLiteral("NF_REGISTRO")).asInteger());
}

QString TdmNotaSaida::tipoNota() const
{
    if (!QuNfSaida.isOpen() || QuNfSaida.isEmpty())
        return {};
    return QuNfSaida.field(QStringLiteral("NF_TIPO")).asString();
}

void TdmNotaSaida::editarCabecalho()
{
    if (!QuNfSaida.isEditing())
        QuNfSaida.edit();
}

void TdmNotaSaida::LimparEstado()
{
    valoresAnteriores = ValoresAnterioresItem{};
    Excluindo = false;
    CfopItem.clear();
    TipoTributacaoItem = 0;
    ProximoItemProduto = ProximoItemServico = ProximoItemRemessa = 0;
    ItemReposicionar = 0;
}

int& TdmNotaSaida::contadorItens(QChar tipo)
{
    return tipo == QLatin1Char('S') ? ProximoItemServico : tipo == QLatin1Char('R') ? ProximoItemRemessa : ProximoItemProduto;
}

void TdmNotaSaida::DevolverNumeroItem(QChar tipo)
{
    int& contador = contadorItens(tipo);
    if (contador > 0)
        --contador;
}

void TdmNotaSaida::numerarItem(db::DataSet& it, QChar tipo)
{
    it.setValue(QStringLiteral("NF_REGISTRO"), registroNota());
    int& contador = contadorItens(tipo);
    if (contador > 0) {
        ++contador;
    } else {
        const QVariant maior = firstValue(
            QStringLiteral("select max(IT_NUMERO) from NOTASAIDAITENS where NF_REGISTRO = :nf and "
                           "IT_TIPOPRODUTO = :tipo"),
            {{QStringLiteral("nf"), registroNota()}, {QStringLiteral("tipo"), QString(tipo)}});
        const int m = maior.isNull() ? 0 : maior.toInt();
        if (tipo == QLatin1Char('P'))
            contador = m + 1;
        else if (m <= 0)
            contador = tipo == QLatin1Char('S') ? 10001 : 20001;
        else
            contador = m + 1;
    }
    it.setValue(QStringLiteral("IT_NUMERO"), contador);
}

void TdmNotaSaida::cargaTributariaAproximada(db::DataSet& it)
{
    // The goods' origin is the first digit of the situation's regime code;
    // imported goods (1, 2, 6, 7) take the imported-goods factor.
    const QString situacao = it.field(QStringLiteral("IT_RTICMS")).asString().trimmed();
    const auto lerCrt = [&] {
        return firstValue(QStringLiteral("select RTC_CODIGO_CRT from ICMSTRIB where RTC_CODIGO = :codigo"),
                          {{QStringLiteral("codigo"), situacao}});
    };
    const QVariant crt = leiturasItens ? leiturasItens->crtSituacao(situacao, lerCrt) : lerCrt();
    QChar origem = QLatin1Char('0');
    if (crt.isValid())
        origem = CompletarZeros(crt.toString().trimmed(), 4).at(0);
    if (!origem.isDigit())
        throw db::DatabaseError(QStringLiteral("'%1' is not a valid integer value").arg(origem));
    const bool importado = QStringLiteral("1267").contains(origem);
    // The product by its key: a code is unique only within a company.
    const QString coluna = importado ? QStringLiteral("CF_FATOR_CARGA_TRIB_IMP") : QStringLiteral("CF_FATOR_CARGA_TRIB");
    const qint64 produto = it.field(QStringLiteral("PR_REGISTRO")).asInteger();
    const auto lerFator = [&] {
        return firstValue(sqlFatorCargaProduto(coluna), {{QStringLiteral("produto"), produto}});
    };
    const QVariant fator = leiturasItens ? leiturasItens->fatorProduto(produto, coluna, lerFator) : lerFator();
    Decimal aliquota;
    if (fator.isValid() && !fator.isNull())
        aliquota = Arredondar(Decimal::fromString(fator.toString()), 2, 0);
    it.setValue(QStringLiteral("IT_VTOT_TRIB"),
                aliquota.sign() > 0 ? Arredondar(tax::percentOf(valor(it, "IT_VLRTOTAL"), aliquota), 2, 0)
                                    : Decimal());
}

void TdmNotaSaida::aposGravarServico(db::DataSet& it)
{
    editarCabecalho();
    QuNfSaida.setValue(QStringLiteral("NF_VLRCONTSOCIAL"), Decimal());
    const ValoresAnterioresItem& a = valoresAnteriores;
    ajustar(QuNfSaida, "NF_VLRPIS", a.pis, valor(it, "IT_VLRPIS"), false);
    ajustar(QuNfSaida, "NF_VLRCOFINS", a.cofins, valor(it, "IT_VLRCOFINS"), false);
    ajustar(QuNfSaida, "NF_VLRISS", a.iss, valor(it, "IT_VLRISS"), false);
    ajustar(QuNfSaida, "NF_VLRINSS", a.inss, valor(it, "IT_VLRINSS"), false);
    ajustar(QuNfSaida, "NF_VLRIRRF", a.irrf, valor(it, "IT_VLRIRRF"), false);
    ajustar(QuNfSaida, "NF_VLRTOTALSRV", a.total, valor(it, "IT_VLRTOTAL"), false);
}

void TdmNotaSaida::antesExcluirServico(db::DataSet&)
{
    editarCabecalho();
    const ValoresAnterioresItem& a = valoresAnteriores;
    ajustar(QuNfSaida, "NF_VLRPIS", a.pis, {}, true);
    ajustar(QuNfSaida, "NF_VLRCOFINS", a.cofins, {}, true);
    ajustar(QuNfSaida, "NF_VLRISS", a.iss, {}, true);
    ajustar(QuNfSaida, "NF_VLRTOTALSRV", a.total, {}, true);
    ajustar(QuNfSaida, "NF_VLRINSS", a.inss, {}, true);
    ajustar(QuNfSaida, "NF_VLRIRRF", a.irrf, {}, true);
}

void TdmNotaSaida::somarOutrasOperacoes()
{
    Decimal soma;
    for (int r = 0; r < cdsNfItensRemessa.recordCount(); ++r) {
        const QVariant v = cdsNfItensRemessa.value(r, cdsNfItensRemessa.fieldIndex(QStringLiteral("IT_VLRTOTAL")));
        if (!v.isNull())
            soma += Decimal::fromString(v.toString());
    }
    editarCabecalho();
    QuNfSaida.setValue(QStringLiteral("NF_VLRSOPERACAO"), soma);
}

int TdmNotaSaida::TipoTributacao(const QString& codigo)
{
    const auto ler = [&] {
        return firstValue(QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :codigo"),
                          {{QStringLiteral("codigo"), codigo}});
    };
    const QVariant tipo = leiturasItens ? leiturasItens->tipoSituacao(codigo, ler) : ler();
    return tipo.isValid() ? tipo.toString().trimmed().toInt() : 0;
}

void TdmNotaSaida::calcula_tributacao(int noRegistro)
{
    db::DataSet& it = cdsNfItens;
    const ValoresAnterioresItem& a = valoresAnteriores;
    const Decimal aliquota = valor(it, "IT_ALQICMS");
    const Decimal base = valor(it, "IT_VLRBASEICMS");
    const Decimal icms = valor(it, "IT_VLRICMS");
    const Decimal subtotal = valor(it, "IT_VLRSUBTOTAL");

    // The current values into the band of the current rate.
    const auto somarFaixa = [&](LinhaTributacao& l) {
        const FaixaIcms faixa = faixaIcms(aliquota, TipoTributacaoItem);
        if (faixa == FaixaIcms::Isentas || faixa == FaixaIcms::Outras) {
            *baseDaFaixa(l, faixa) += subtotal;
            *valorDaFaixa(l, faixa) = Decimal();
        } else if (faixa != FaixaIcms::Nenhuma) {
            *baseDaFaixa(l, faixa) += base;
            *valorDaFaixa(l, faixa) += icms;
        }
    };

    if (LinhaTributacao* l = cdsTributacaoTemp.localizar(noRegistro)) {
        const FaixaIcms anterior = faixaIcms(a.aliquotaIcms, a.aliquotaIcms.isZero() ? TipoTributacao(a.rtIcms.trimmed()) : 0);
        if (anterior == FaixaIcms::Isentas || anterior == FaixaIcms::Outras) {
            *baseDaFaixa(*l, anterior) -= a.subtotal;
            *valorDaFaixa(*l, anterior) = Decimal();
        } else if (anterior != FaixaIcms::Nenhuma) {
            *baseDaFaixa(*l, anterior) -= a.baseIcms;
            *valorDaFaixa(*l, anterior) -= a.icms;
        }
        if (Excluindo) {
            l->TRIBUTACAO_BASESUBS -= a.baseSubs;
            l->TRIBUTACAO_VLRSUBS -= a.icmsSubs;
            l->TRIBUTACAO_VLRRETIDA -= a.retida;
            l->TRIBUTACAO_BASETOTAL -= a.baseIcms;
            l->TRIBUTACAO_VLRTOTAL -= a.icms;
            if (l->TRIBUTACAO_VLRTOTAL.sign() <= 0)
                cdsTributacaoTemp.remover(noRegistro);
        } else {
            somarFaixa(*l);
            l->TRIBUTACAO_BASESUBS += valor(it, "IT_VLRBASESUBS") - a.baseSubs;
            l->TRIBUTACAO_VLRSUBS += valor(it, "IT_VLRICMSSUBS") - a.icmsSubs;
            l->TRIBUTACAO_VLRRETIDA += valor(it, "IT_VLRRETIDA") - a.retida;
            l->TRIBUTACAO_BASETOTAL += base - a.baseIcms;
            l->TRIBUTACAO_VLRTOTAL += icms - a.icms;
        }
    } else if (!Excluindo && noRegistro != 0) {
        LinhaTributacao& n = cdsTributacaoTemp.adicionar(noRegistro);
        n.NF_REGISTRO = int(it.field(QStringLiteral("NF_REGISTRO")).asInteger());
        n.NO_CODIGO = CfopItem;
        somarFaixa(n);
        n.TRIBUTACAO_BASESUBS = valor(it, "IT_VLRBASESUBS");
        n.TRIBUTACAO_VLRSUBS = valor(it, "IT_VLRICMSSUBS");
        n.TRIBUTACAO_VLRRETIDA = valor(it, "IT_VLRRETIDA");
        n.TRIBUTACAO_BASETOTAL = base;
        n.TRIBUTACAO_VLRTOTAL = icms;
    }

    // Import invoices keep the totals they were given.
    if (tipoNota() == QLatin1String("I") || !QuNfSaida.isOpen() || QuNfSaida.isEmpty())
        return;
    editarCabecalho();
    db::DataSet& h = QuNfSaida;
    const bool x = Excluindo;
    ajustar(h, "NF_VLRBASEICMS", a.baseIcms, base, x);
    ajustar(h, "NF_VLRICMS", a.icms, icms, x);
    ajustar(h, "NF_VLRICMS_CALC", a.icms, icms, x);
    ajustar(h, "NF_VLRBASEIPI", a.subtotal, subtotal, x);
    ajustar(h, "NF_VLRIPI", a.ipi, valor(it, "IT_VLRIPI"), x);
    ajustar(h, "NF_VLRISENTASIPI", a.isentasIpi, valor(it, "IT_VLRISENTASIPI"), x);
    ajustar(h, "NF_VLROUTRASIPI", a.outrasIpi, valor(it, "IT_VLROUTRASIPI"), x);
    ajustar(h, "NF_VLRSUBTOTAL", a.subtotal, subtotal, x);
    ajustar(h, "NF_VTOT_TRIB", a.totTrib, valor(it, "IT_VTOT_TRIB"), x);
    ajustar(h, "NF_VLRDESCITEN", a.desconto, valor(it, "IT_VLRDESCONTO"), x);
    if (x)
        ajustar(h, "NF_VLRDESCNOTA", a.descRateio, {}, true);
    ajustar(h, "NF_VLRPIS", a.pis, valor(it, "IT_VLRPIS"), x);
    ajustar(h, "NF_VLRCOFINS", a.cofins, valor(it, "IT_VLRCOFINS"), x);
    ajustar(h, "NF_VLRBASESUBTRIB", a.baseSubs, valor(it, "IT_VLRBASESUBS"), x);
    ajustar(h, "NF_VLRSUBSICMS", a.icmsSubs, valor(it, "IT_VLRICMSSUBS"), x);
    ajustar(h, "NF_VLRRETIDO", a.retida, valor(it, "IT_VLRRETIDA"), x);
    const double peso = it.field(QStringLiteral("IT_PESO")).asDouble();
    ajustarPeso(h, "NF_PESOBRUTO1", a.pesoBruto, peso, x);
    ajustarPeso(h, "NF_PESOLIQ1", a.pesoLiquido, peso, x);
    ajustar(h, "NF_VLRFRETE", a.frete, valor(it, "IT_VLRFRETE"), x);
    ajustar(h, "NF_VLRSEGURO", a.seguro, valor(it, "IT_VLRSEGURO"), x);
    ajustar(h, "NF_VLROUTRASDESP", a.outrasDesp, valor(it, "IT_VLROUTRASDESP"), x);
    CalcularTotaisNota(*this);
}

void TdmNotaSaida::acumularItem(LinhaTributacao& l, const db::DataSet& it)
{
    bool numero = false;
    const int rtTipo = it.field(QStringLiteral("IT_RTICMSTIPO")).asString().trimmed().toInt(&numero);
    const Decimal b = numero && rtTipo == 2 ? valor(it, "IT_VLRTOTAL") : valor(it, "IT_VLRSUBTOTAL");
    const Decimal aliquota = valor(it, "IT_ALQICMS");
    const Decimal icms = valor(it, "IT_VLRICMS");
    int tipo = 0;
    if (aliquota.isZero()) {
        bool ok = false;
        const int codigo = it.field(QStringLiteral("IT_RTICMS")).asString().trimmed().toInt(&ok);
        tipo = ok ? TipoTributacao(StrZero(codigo, 3)) : 0;
        TipoTributacaoItem = tipo;
    }
    const FaixaIcms faixa = faixaIcms(aliquota, tipo);
    if (faixa == FaixaIcms::Isentas || faixa == FaixaIcms::Outras) {
        *baseDaFaixa(l, faixa) += b;
        *valorDaFaixa(l, faixa) += icms;
    } else if (faixa != FaixaIcms::Nenhuma) {
        *baseDaFaixa(l, faixa) += valor(it, "IT_VLRBASEICMS");
        *valorDaFaixa(l, faixa) += icms;
    }
    l.TRIBUTACAO_BASESUBS += valor(it, "IT_VLRBASESUBS");
    l.TRIBUTACAO_VLRSUBS += valor(it, "IT_VLRICMSSUBS");
    l.TRIBUTACAO_VLRRETIDA += valor(it, "IT_VLRRETIDA");
    l.TRIBUTACAO_BASETOTAL += b;
    l.TRIBUTACAO_VLRTOTAL += icms;
}

void TdmNotaSaida::atualiza_tributacao(int noRegistro, const QString& codigo)
{
    cdsTributacaoTemp.limpar();
    LinhaTributacao& l = cdsTributacaoTemp.adicionar(noRegistro);
    l.NO_CODIGO = codigo;
    l.NF_REGISTRO = registroNota();
    db::DataSet& it = cdsNfItens;
    if (!it.isOpen())
        return;
    const int atual = it.recNo();
    it.first();
    if (!it.isEmpty())
        l.NF_REGISTRO = int(it.field(QStringLiteral("NF_REGISTRO")).asInteger());
    while (!it.eof()) {
        acumularItem(l, it);
        it.next();
    }
    it.setRecNo(atual);
}

void TdmNotaSaida::atualiza_tributacao2(int noRegistroPadrao)
{
    db::DataSet& it = cdsNfItens;
    cdsTributacaoTemp.limpar();
    if (!it.isOpen())
        return;
    const int atual = it.recNo();
    it.first();
    while (!it.eof()) {
        int chave = int(it.field(QStringLiteral("NO_REGISTRO")).asInteger());
        if (chave == 0)
            chave = noRegistroPadrao;
        LinhaTributacao* l = cdsTributacaoTemp.localizar(chave);
        if (!l) {
            l = &cdsTributacaoTemp.adicionar(chave);
            const QVariant codigo = firstValue(
                QStringLiteral("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = :chave"),
                {{QStringLiteral("chave"), chave}});
            l->NO_CODIGO = codigo.isValid() ? codigo.toString() : QString();
        }
        l->NF_REGISTRO = int(it.field(QStringLiteral("NF_REGISTRO")).asInteger());
        acumularItem(*l, it);
        it.next();
    }
    it.setRecNo(atual);
}

void TdmNotaSaida::CarregarTributacao(int notaFiscal)
{
    TotalIcmsResumo = Decimal();
    cdsTributacaoTemp.limpar();
    db::DataSet q;
    q.setSql(QStringLiteral("select * from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = :DATA "
                            "order by NO_CODIGO, NO_REGISTRO"));
    q.setParam(QStringLiteral("DATA"), notaFiscal);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        LinhaTributacao& l = cdsTributacaoTemp.adicionar(int(q.field(QStringLiteral("NO_REGISTRO")).asInteger()));
        l.NF_REGISTRO = int(q.field(QStringLiteral("NF_REGISTRO")).asInteger());
        l.NO_CODIGO = q.field(QStringLiteral("NO_CODIGO")).asString();
        l.TRIBUTACAO_BASE25 = valor(q, "TRIBUTACAO_BASE25");
        l.TRIBUTACAO_BASE18 = valor(q, "TRIBUTACAO_BASE18");
        l.TRIBUTACAO_BASE12 = valor(q, "TRIBUTACAO_BASE12");
        l.TRIBUTACAO_BASE07 = valor(q, "TRIBUTACAO_BASE07");
        l.TRIBUTACAO_BASEISENTAS = valor(q, "TRIBUTACAO_BASEISENTAS");
        l.TRIBUTACAO_BASEOUTRAS = valor(q, "TRIBUTACAO_BASEOUTRAS");
        l.TRIBUTACAO_BASESUBS = valor(q, "TRIBUTACAO_BASESUBS");
        l.TRIBUTACAO_BASETOTAL = valor(q, "TRIBUTACAO_BASETOTAL");
        l.TRIBUTACAO_VLR25 = valor(q, "TRIBUTACAO_VLR25");
        l.TRIBUTACAO_VLR18 = valor(q, "TRIBUTACAO_VLR18");
        l.TRIBUTACAO_VLR12 = valor(q, "TRIBUTACAO_VLR12");
        l.TRIBUTACAO_VLR07 = valor(q, "TRIBUTACAO_VLR07");
        l.TRIBUTACAO_VLRISENTAS = valor(q, "TRIBUTACAO_VLRISENTA");
        l.TRIBUTACAO_VLROUTRAS = valor(q, "TRIBUTACAO_VLROUTRAS");
        l.TRIBUTACAO_VLRSUBS = valor(q, "TRIBUTACAO_VLRSUBS");
        l.TRIBUTACAO_VLRTOTAL = valor(q, "TRIBUTACAO_VLRTOTAL");
        l.TRIBUTACAO_VLRRETIDA = valor(q, "TRIBUTACAO_VLRRETIDA");
        TotalIcmsResumo += Arredondar(l.TRIBUTACAO_VLRTOTAL, 2, 0);
    }
}

void TdmNotaSaida::GravarTributacao(db::UnitOfWork& work)
{
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_TRIBUTACAO"), work.connectionName());
    const auto r = [](const Decimal& v) { return Arredondar(v, 2, 0); };
    if (cdsTributacaoTemp.vazio()) {
        // An empty summary leaves no row of an earlier save behind.
        const int nota = registroNota();
        if (nota == 0)
            return;
        for (const QString& nome : sp.inputNames())
            sp.setParam(nome, QVariant());
        sp.setParam(QStringLiteral("NF_REGISTRO"), nota);
        sp.setParam(QStringLiteral("ACAO"), QStringLiteral("E"));
        sp.execute();
        return;
    }
    QString acao = QStringLiteral("D");
    for (const LinhaTributacao& l : cdsTributacaoTemp.linhas()) {
        sp.setParam(QStringLiteral("NF_REGISTRO"), l.NF_REGISTRO);
        sp.setParam(QStringLiteral("NO_REGISTRO"), l.NO_REGISTRO);
        sp.setParam(QStringLiteral("NO_CODIGO"), l.NO_CODIGO);
        sp.setParam(QStringLiteral("TRIBUTACAO_BASE25"), r(l.TRIBUTACAO_BASE25));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASE18"), r(l.TRIBUTACAO_BASE18));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASE12"), r(l.TRIBUTACAO_BASE12));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASE07"), r(l.TRIBUTACAO_BASE07));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASEISENTAS"), r(l.TRIBUTACAO_BASEISENTAS));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASEOUTRAS"), r(l.TRIBUTACAO_BASEOUTRAS));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASESUBS"), r(l.TRIBUTACAO_BASESUBS));
        sp.setParam(QStringLiteral("TRIBUTACAO_BASETOTAL"), r(l.TRIBUTACAO_BASETOTAL));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLR25"), r(l.TRIBUTACAO_VLR25));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLR18"), r(l.TRIBUTACAO_VLR18));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLR12"), r(l.TRIBUTACAO_VLR12));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLR07"), r(l.TRIBUTACAO_VLR07));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLRISENTA"), r(l.TRIBUTACAO_VLRISENTAS));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLROUTRAS"), r(l.TRIBUTACAO_VLROUTRAS));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLRSUBS"), r(l.TRIBUTACAO_VLRSUBS));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLRTOTAL"), r(l.TRIBUTACAO_VLRTOTAL));
        sp.setParam(QStringLiteral("TRIBUTACAO_VLRRETIDA"), r(l.TRIBUTACAO_VLRRETIDA));
        sp.setParam(QStringLiteral("ACAO"), acao);
        sp.execute();
        acao = QStringLiteral("X");
    }
    // Kept until the unit commits, so that a failed save can be tried again.
    work.afterCommit([this] { cdsTributacaoTemp.limpar(); });
}

AcumuladoMes TdmNotaSaida::PegarAcumuladoMes()
{
    AcumuladoMes m;
    try {
        const QDateTime emissao = QuNfSaida.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime();
        db::DataSet q;
        q.setConnectionName(QString::fromLatin1(db::kSecondConnection));
        q.setSql(QStringLiteral(
            "select sum(NF_VLRTOTALNF) as VLR_BASEACUM, sum(NF_VLRPIS) as VLR_PIS_ACUM, "
            "sum(NF_VLRCOFINS) as VLR_COFINS_ACUM from NOTASAIDA "
            "where extract(month from NF_DTAEMISSAO) = :mes and extract(year from NF_DTAEMISSAO) = :ano "
            "and CECODEMP = :empresa and CFCODIGO = :cliente and NF_TIPO in ('P', 'S') "
            "and NF_STATUS <> '4' and NF_CANCELA is null and NF_REGISTRO <> :nota"));
        q.setParam(QStringLiteral("mes"), emissao.date().month());
        q.setParam(QStringLiteral("ano"), emissao.date().year());
        q.setParam(QStringLiteral("empresa"), QuNfSaida.field(QStringLiteral("CECODEMP")).asString());
        q.setParam(QStringLiteral("cliente"), QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger());
        q.setParam(QStringLiteral("nota"), registroNota());
        q.open();
        m.VLR_BASEACUM = valor(q, "VLR_BASEACUM");
        m.VLR_PIS_ACUM = valor(q, "VLR_PIS_ACUM");
        m.VLR_COFINS_ACUM = valor(q, "VLR_COFINS_ACUM");
    } catch (const db::DatabaseError&) {
        return AcumuladoMes{};
    }
    return m;
}

void TdmNotaSaida::LocalizarRegistro(int registro)
{
    formulario.gravando = false;
    LimparEstado();
    cdsNfItens.close();
    cdsNfItensServ.close();
    cdsNfItensRemessa.close();
    QuNfSaida.close();
    // The invoice's rows are read in one transaction rather than beginning
    // one each (a transaction's start writes the database's header page).
    // The items are read on the second connection outside any transaction of
    // ours, on its kept statements in its kept read transaction: a
    // transaction of their own would prepare the three wide selects again at
    // every invoice read (a new invoice reads its empty record so).
    db::Transaction leitura;
    QuNfSaida.setParam(QStringLiteral("data1"), configuracaoEmpresa().CECODEMP);
    QuNfSaida.setParam(QStringLiteral("data2"), registro);
    QuNfSaida.open();
    const int nota = registroNota();
    cdsNfItens.setParam(QStringLiteral("data1"), registro);
    cdsNfItens.open();
    cdsNfItensServ.setParam(QStringLiteral("data1"), nota);
    cdsNfItensServ.open();
    cdsNfItensRemessa.setParam(QStringLiteral("data1"), nota);
    cdsNfItensRemessa.open();
    CarregarTributacao(nota);
    if (nota == 0) {
        leitura.commit();
        return;
    }

    // What the item rules need of the party and the operation.
    const QString cliFor = QuNfSaida.field(QStringLiteral("NF_TIPO_CLI_FOR")).asString();
    const int parte = int(QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger());
    formulario.parceiroFornecedor = cliFor == QLatin1String("F");
    if (formulario.parceiroFornecedor) {
        const QVariant uf = firstValue(QStringLiteral("select FO_EST from FORNECEDORES where CFCODIGO = :c"),
                                       {{QStringLiteral("c"), parte}});
        formulario.ufParceiro = uf.toString();
        formulario.contribuinteIcms.clear();
        formulario.usoConsumo = true;
    } else {
        db::DataSet cliente;
        cliente.setSql(QStringLiteral("select CL_EST, CL_CONTRIBUINTEICMS from CLIENTES where CFCODIGO = :c"));
        cliente.setParam(QStringLiteral("c"), parte);
        cliente.open();
        formulario.ufParceiro = cliente.field(QStringLiteral("CL_EST")).asString();
        formulario.contribuinteIcms = cliente.field(QStringLiteral("CL_CONTRIBUINTEICMS")).asString();
        // The walk-in client's invoices carry the consumer's own state.
        const QVariant consumidor = firstValue(
            QStringLiteral("select CFCODIGO from CODIGOS where CO_REGISTRO = "
                           "(select CO_REGISTRO from EMPRESAS where CECODEMP = :empresa)"),
            {{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP}});
        if (!consumidor.isNull() && consumidor.isValid() && consumidor.toInt() == parte)
            formulario.ufParceiro = QuNfSaida.field(QStringLiteral("NF_ESTADO")).asString();
        const QVariant uso =
            firstValue(QStringLiteral("select OD_USO_CONSUMO from OPSAIDA where OD_REGISTRO = :o"),
                       {{QStringLiteral("o"), QuNfSaida.field(QStringLiteral("OD_REGISTRO")).asInteger()}});
        formulario.usoConsumo = uso.toString() == QLatin1String("S");
    }
    formulario.notaServico = tipoNota() == QLatin1String("S");
    CalculaTotalProdutos(*this);
    leitura.commit();
}

bool TdmNotaSaida::NumeroJaUtilizado()
{
    const QString segunda = QString::fromLatin1(db::kSecondConnection);
    db::Transaction transacao(segunda);
    db::StoredProcedure sp(QStringLiteral("SP_NOTASAIDA_SEQUENCIA"), segunda);
    sp.setParam(QStringLiteral("PCECODEMP"), QuNfSaida.field(QStringLiteral("CECODEMP")).asString());
    sp.setParam(QStringLiteral("PSERIE"), QuNfSaida.field(QStringLiteral("NF_SERIE")).asString());
    sp.setParam(QStringLiteral("PNF_NUMERO"), QuNfSaida.field(QStringLiteral("NF_NUMERO")).asInteger());
    sp.setParam(QStringLiteral("PNF_STATUS"), QuNfSaida.field(QStringLiteral("NF_STATUS")).asString());
    const int numero = sp.execute().value(QStringLiteral("RNUMERO")).toInt();
    transacao.commit();
    return numero > 0;
}

void TdmNotaSaida::NovaNota()
{
    LimparEstado();
    cdsTributacaoTemp.limpar();
    if (!QuNfSaida.isOpen())
        LocalizarRegistro(0);
    db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_NOTASAIDA"));
    const int registro = gerador.execute().value(QStringLiteral("REGISTRO")).toInt();
    QuNfSaida.append();
    QuNfSaida.setValue(QStringLiteral("NF_REGISTRO"), registro);
    QuNfSaida.setValue(QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP);
    QuNfSaida.setValue(QStringLiteral("NF_SOMAOUTRAS"), QStringLiteral("S"));
    QuNfSaida.setValue(QStringLiteral("NF_ALTVALORTOTAL"), QStringLiteral("N"));
    for (db::DataSet* itens : {&cdsNfItens, &cdsNfItensServ, &cdsNfItensRemessa}) {
        // The key is new: no item of it can be stored yet. A set already
        // open with nothing pending (the empty invoice just opened, or the
        // invoice saved before) only takes the key, for a later refresh, and
        // leaves the other invoice's items, as reading the new key would:
        // a read on the second connection of the items the main one has
        // just written makes the engine write those pages out and read them
        // back, at every invoice of an import.
        if (itens->isOpen() && !itens->isEditing() && !itens->updatesPending()) {
            itens->setParam(QStringLiteral("data1"), registro);
            if (!itens->isEmpty())
                itens->emptyRows();
            continue;
        }
        itens->close();
        itens->setParam(QStringLiteral("data1"), registro);
        itens->open();
    }
}

void TdmNotaSaida::AplicarNota(db::UnitOfWork& work)
{
    QuNfSaida.checkBrowseMode();
    QuNfSaida.applyUpdates(work.transaction());
    for (db::DataSet* itens : {&cdsNfItens, &cdsNfItensServ, &cdsNfItensRemessa})
        if (itens->isOpen())
            itens->applyUpdates(work.transaction());
    GravarTributacao(work);
    work.afterCommit([this] {
        QuNfSaida.commitUpdates();
        for (db::DataSet* itens : {&cdsNfItens, &cdsNfItensServ, &cdsNfItensRemessa})
            if (itens->isOpen())
                itens->commitUpdates();
    });
}

}  // namespace kv::invoicing
