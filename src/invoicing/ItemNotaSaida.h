#pragma once

#include "platform/Decimal.h"

#include <QChar>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace kv::db {
class DataSet;
}

namespace kv::invoicing {

class TdmNotaSaida;

// The IPI tax situations by what they open and how the item splits its
// subtotal: taxed ("000", "049", "050", "099"), rate closed ("001", "051"),
// exempt ("002", "052"), and every other code.
enum class ClasseIpi { Tributado, AliquotaFechada, Isento, Outro };
ClasseIpi classeIpi(const QString& situacao);

// The PIS/COFINS situations: "01", "02", "99" open base and rate; "03" opens
// the rate only (an amount per unit); any other code opens neither.
enum class GrupoPisCofins { BaseAliquota, Quantidade, Fechado };
GrupoPisCofins grupoPisCofins(const QString& situacao);

// What the item form shows beside its bound edits, as the item rules leave
// it: the CFOP edit and the descriptions of the codes, and which edits a tax
// situation opens.
struct TelaItem {
    QString cfop;  // the item's CFOP edit
    QString descricaoCfop;
    QString descricaoIcms;
    QString descricaoIpi;
    QString descricaoEnquadramento;
    QString descricaoCest;
    QString descricaoPis;
    QString descricaoCofins;
    QString descricaoDivisao;
    bool icmsHabilitado = true;        // ICMS rate and base
    bool stHabilitado = true;          // ST edits, labels and "Retido"
    bool aliquotaIpiHabilitada = true;
    bool rotuloIpiHabilitado = true;
    bool basePisHabilitada = true;
    bool aliquotaPisHabilitada = true;
    bool baseCofinsHabilitada = true;
    bool aliquotaCofinsHabilitada = true;
    QString rotuloPis = QStringLiteral("% PIS");
    QString rotuloCofins = QStringLiteral("% Cofins");
    bool cestHabilitado = false;
    bool abaDifalVisivel = false;
    bool saldoVisivel = false;
    bool reducaoHabilitada = true;  // "% Red" of a goods item
};

// The rules of one item of the open invoice while the item form edits it:
// the product load and its proposals, the CFOP's nature, the tax-situation
// exits, the entry rules of quantity, weight, division and CFOP, the
// validations and the save, and the item's recomputation (CalcularItem) with
// its IPI, PIS/COFINS, service, other-item, interstate-difference and
// approximate-tax parts. It works on the current row of the kind's item set
// of the data module and on the invoice's header and form state there; all
// amounts are exact decimals.
class ItemNotaSaida {
public:
    using Relogio = std::function<QDate()>;

    // `hoje` gives the current date (the stock date and the year of the
    // interstate sharing); the system date when empty.
    explicit ItemNotaSaida(TdmNotaSaida& dm, Relogio hoje = {});

    TdmNotaSaida& dm;

    // 'P' goods, 'S' service, 'R' other.
    QChar TipoItem = QLatin1Char('P');
    // The kind's item set.
    db::DataSet& itens() const;
    static QChar tipoDaPagina(int pagina);

    // The product's columns as the last product load read them.
    QHash<QString, QVariant> DadosProduto;

    // Working values.
    bool TemSubstituicao = false;
    bool ProdutoAlterado = false;
    bool NaturezaAlterada = false;
    bool ConsumidorFinal = false;
    bool CstIcmsAlterado = false;
    Decimal AliquotaSt;
    Decimal MargemSt;
    Decimal AliquotaInterestadual;
    Decimal AliquotaInterna;
    Decimal ReducaoBasePisCofins;
    int RegistroProduto = 0;
    QString DescricaoProduto;
    double QuantidadeBase = 0;
    double PesoUnitario = 0;
    QString CfopInicial;
    QString ClassificacaoFiscal;
    double SaldoEstoque = 0;
    QString ProdutoMovimentaEstoque;
    QString OperacaoMovimentaEstoque;
    // From the CFOP's nature.
    QString CstIcmsNatureza;
    QString CstIpiNatureza;
    bool NaturezaSemTributacao = false;
    // PIS and COFINS.
    Decimal AliquotaPisProduto;
    Decimal AliquotaCofinsProduto;
    Decimal BasePisDigitada;
    Decimal BaseCofinsDigitada;
    Decimal ReducaoPisCofinsClassificacao;
    // The interstate difference.
    Decimal ValorDifal;
    bool MostrarDifal = false;
    // The user may skip a check (the focus went to a cancelling button).
    bool IgnorarValidacao = false;

    TelaItem tela;

    // Opening the form: the goods set in edit (a change) or a new goods row.
    void Criar();
    // Showing the form: kind, CFOP, decimals, weight, value panels, PIS and
    // COFINS, CEST, the interstate tab and the item number.
    void Mostrar();
    // Changing the kind: the kind's set is edited, the other two cancelled.
    void MudarTipo(QChar tipo);

    // The product-code column of the sales code setting; empty, after the
    // message, when none is set.
    static QString NomeCampo();

    // Step 1 loads the product of `codigo`; steps 2 to 6 are the checks of
    // quantity, unit value, product, weight and division.
    bool ConsistirItem(int passo, const QString& codigo = {});
    // The nature of the CFOP edit. Always false.
    bool CarregarNatureza();

    // Leaving the code edit: false when the focus goes back.
    bool SairCodigo(const QString& codigo);
    // Leaving the ICMS situation edit with `texto`: false when the focus goes back.
    bool SairSituacaoIcms(const QString& texto);
    // Leaving the IPI situation and the enquadramento.
    bool SairSituacaoIpi(const QString& texto);
    bool SairEnquadramento(const QString& texto);
    // Leaving a PIS ('P') or COFINS ('C') situation edit.
    bool SairSituacaoPisCofins(QChar imposto, const QString& texto);
    // Enabling the PIS and COFINS edits by the item's situations.
    void HabilitarPisCofins();
    // The CEST edit opens for a situation with substitution; the item's CEST
    // is cleared as the form's rules say (at show and after Enter).
    void HabilitarCampoCEST();
    // Whether the item's product is not IPI-exempt (its RTI_CODIGO is not
    // "002"): only such a goods item may reduce its ICMS base.
    bool ProdutoTributaIpi() const;
    // After a product search of a goods item: "% Red" opens by
    // ProdutoTributaIpi; closed, the item's reduction is zero.
    void AplicarReducaoProduto();
    // Enter in the CEST edit.
    void MostrarCest(const QString& codigo);
    // Leaving quantity, weight, "Op", division and CFOP: false when the focus
    // goes back.
    bool SairQuantidade();
    bool SairPeso();
    bool SairOperacao(const QString& texto);
    bool SairDivisao(const QString& texto);
    bool SairCfop(const QString& texto);
    // Leaving "% Desc".
    void SairDesconto();
    // The stock balance of the item's product in its division, today.
    double LerSaldo();
    // Whether the shortage warning is due (goods moving stock, not a return
    // to a supplier, not a complementary or adjustment invoice).
    bool SaldoInsuficiente() const;
    void VisibilidadeSaldo();
    void VisibilidadeDifal();

    // "&Gravar": checks and posts; false when a check stopped it.
    bool Gravar();
    // "&Cancelar": a new item gives its number back.
    void Cancelar();

    // The recomputation of the item's values.
    void CalcularItem();
    void CalcularIpi();
    void CalcularBasesPisCofins();
    // The interstate tab's values.
    void CalcularDifal();
    // Leaving the poverty-fund rate: its value on the tab's base.
    void SairFundoPobreza();
    Decimal CalcularTotalTributos() const;

    // The invoice's facts the rules read.
    bool notaComplementarOuAjuste() const;
    bool notaImportacao() const;
    QString cfopNota() const;

private:
    bool consistir(int passo, const QString& codigo);
    bool itemGoods() const { return TipoItem == QLatin1Char('P'); }
    Decimal produto(const char* coluna) const;
    QString produtoTexto(const char* coluna) const;
    bool carregarProdutoMercadoria(const QString& codigo);
    void identificarProduto(const QString& codigo);
    void carregarProdutoServico(const QString& codigo);
    void carregarProdutoOutro(const QString& codigo);
    void propostaPisCofinsClassificacao(const QString& classificacao);
    void calcularMercadoria();
    void calcularServico();
    void calcularOutro();
    void primeiraPassagemPisCofins(const char* situacao, const char* aliquota, const char* campoValor,
                                   const Decimal& digitada);
    void basePisCofins(const char* situacao, const char* base, const char* aliquota, const char* campoValor,
                       const Decimal& digitada, const Decimal& H);
    void zerarSt();
    void mostrarDescricoes();
    void avisarSaldo();
    void aplicarFreteSeguroNaNota();
    Decimal aliquotaSimples() const;
    bool clienteNaoContribuinte() const;
    QString ufEmpresa() const;
    QString ufDestino() const;

    Relogio hoje_;
};

}  // namespace kv::invoicing
