#pragma once

#include "finance/receivables/TitleCreationBase.h"

#include <QHash>

namespace kv::finance::receivables {

// Writes payable titles (FORTITULOS) and their expense lines (FORTITITENS)
// for the payables and the documents that turn into them, optionally splits
// each line over the document lines' cost centres (RATEIOCENTROCUSTO), and
// settles them through SP_FORTITULOS_BAIXA. See TitleCreationBase for the
// calling order and the transactions.
class TIncluiContasApagar : public TitleCreationBase {
public:
    TIncluiContasApagar() = default;

    // One document line the split shares out: its number and value.
    struct Rateio {
        int IT_NUMERO = 0;
        Decimal IT_VLRTOTAL;
    };

    int Fornecedor = 0;     // CFCODIGO
    QString Cheque;         // TI_CHEQUE, also the CHEQUE of a settlement
    int OrdemCompra = 0;    // OC_REGISTRO
    int EntradaAvulsa = 0;  // EN_REGISTRO
    // A withheld-tax title: the kind of its tax form ('D' DARF, 'G' GPS) and
    // the tax's collection code.
    QString TipoGuias;           // FLG_TIPO_GUIAS
    QString CodigoRecolhimento;  // IP_COD_RECOLHIMENTO

    // Line fields.
    QString ItemDespesa;          // six-digit expense code, kept in IT_RECEITA
    int ItemRegistroDespesa = 0;  // DS_REGISTRO
    // The withholding of a line: 'S' on a line that withholds or is withheld,
    // the tax it belongs to (0 none) and, on a withholding line, the number of
    // the line it was withheld from (0 none).
    QString ItemRetencao;     // RETENCAO
    int ItemImposto = 0;      // IP_REGISTRO
    int ItemOrigem = 0;       // IT_REGISTRO_ORIGEM

    // The cost-centre split, when Ratear is set at Gravar: every line of the
    // title gets one row per document line, worth that line's value over
    // TotalParcelas (rounded to cents on its own; the shares are not forced
    // to add up to the title's line), charged to the cost centre
    // ItensDocumento gives the document line (DepartamentoDoItem).
    QList<Rateio> Rateios;
    QHash<int, int> ItensDocumento;  // IT_NUMERO -> DE_REGISTRO
    bool Ratear = false;

    // The cost centre of a document line; 0 when the document has none.
    int DepartamentoDoItem(int numero) const { return ItensDocumento.value(numero, 0); }
    // share x 100 / line value, to cents; 0 for a line of no value.
    static Decimal Percentual(const Decimal& valorLinha, const Decimal& parte);
    // A document line's share of one instalment, to cents.
    static Decimal ParteDaParcela(const Decimal& valorLinhaDocumento, int parcelas);

protected:
    QString tabela() const override { return QStringLiteral("FORTITULOS"); }
    QString tabelaItens() const override { return QStringLiteral("FORTITITENS"); }
    QString procedimentoChave() const override { return QStringLiteral("SP_GENERATOR_FORTITULOS"); }
    QString tipoMovimento() const override { return QStringLiteral("C"); }
    QString origemPendente() const override { return QStringLiteral("CP"); }
    void preencherTitulo(QVariantMap& linha) const override;
    void preencherItem(QVariantMap& linha) const override;
    void limparItem() override;
    void ajustarAntesDeGravar(QVariantMap& linha) override;
    void depoisDosItens() override;
    void chamarBaixa() override;
    void tomarDaLinha(const db::DataSet& titulo) override;
    void posicionar(db::DataSet& titulo) const override;
};

}  // namespace kv::finance::receivables
