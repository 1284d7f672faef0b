#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::db {
class DataSet;
}

namespace kv::finance::receivables {

// What the receivable and the payable title-creation services share: the
// fields of one title and its next line, the prepared row and its lines, the
// save, the settlement and the bank movement of a settled title.
//
// An object is a parameter block for a run of titles: the caller sets the
// fields of a title, MontarTitulo(), per line the line fields and
// IncluirItem(), then Gravar(); a field the caller does not set keeps the
// value it had for the previous title.
//
// Transactions: every operation joins the transaction open on the main
// connection (the caller's unit of work) or, with none open, runs in one of
// its own that it commits. It never commits or rolls back a transaction it
// did not open: a failure answers false with its text in Erro, and the
// caller rolls back its one transaction.
class TitleCreationBase {
public:
    virtual ~TitleCreationBase();

    // Title fields.
    int Registro = 0;  // fixed TI_REGISTRO; 0 takes a new key
    int QtdItens = 0;  // lines added since MontarTitulo
    int CodigoCentroCusto = 0;
    int CentroCusto = 0;  // DE_REGISTRO
    int Conta = 0;        // CT_REGISTRO, also the account of a recorded bank movement
    int Tipo = 0;         // TP_REGISTRO
    QDate DataEmissao;
    QDate DataVencimento;  // also the payment and clearing date Baixar passes
    QDate DataBaixa;       // written only when later than 31/12/1900
    QString Duplicata;
    int Parcela = 0;  // with Registro, finds an existing row
    int TotalParcelas = 0;
    QString Observacao1, Observacao2, Observacao3, Observacao4;
    QString Portador;
    Decimal ValorTitulo;  // also the value Baixar settles
    Decimal ValorTotal;   // TI_VLRTOTAL at MontarTitulo, then the value of each line added
    Decimal ValorOriginal;
    Decimal ValorBaixado;
    QString Pendente;
    QString Baixado;
    int NotaFiscal = 0;
    QString Antecipacao;
    QString Utilizacao;
    // TI_GERADOAUTO 'S': a title a run writes for itself (forecasts,
    // billing), which that run may later replace. Unset, the receivables
    // leave the column empty and the payables write 'N', as before.
    bool GeradoAutomaticamente = false;

    // Line fields; IncluirItem clears all but Item (and the receivables' IPI).
    int Item = 0;  // IT_REGISTRO of the next line; 0 is taken as 1
    int ItemFixo = 0;
    int ItemPendente = 0;
    QString ItemDescricao;
    Decimal ItemValorOriginal;
    Decimal ItemValorTotal;  // kept, never read

    // Settlement and bank movement.
    int TipoBaixa = 0;  // TP_REGISTRO of a settlement
    QString CodigoTipoBaixa;
    int MovimentoBancario = 0;  // MB_REGISTRO of the title's movement
    int Titulo = 0;             // key of the title last saved
    QString Empresa;            // CECODEMP; the current company when empty
    int TituloMovimento = 0;    // title whose MB_REGISTRO a new movement is written to
    int TituloPai = 0;
    int TituloPaiSaldo = 0;
    bool GeraMovimento = false;  // ProcessarBaixa records a missing movement
    QDate DataEfetiva;           // last clearing date computed for a movement

    // The text of the last failure ("" after a success).
    QString Erro;

    // Prepares the row of the title from the fields: the row with keys
    // (Registro, Parcela) when it exists, else a new one. Does nothing while a
    // prepared title is not saved yet. Throws db::DatabaseError when the
    // look-up fails.
    void MontarTitulo();
    // Appends one line from the line fields.
    void IncluirItem();
    // Saves the prepared title and its lines; a new title with a settlement
    // date is settled at once on its due date for its whole value. False,
    // with Erro, when anything failed; the prepared title is dropped either
    // way.
    bool Gravar();
    // Settles the title Titulo through the settlement procedure. False with
    // "Problemas na Baixa. Baixa não Efetuada" and the server's text in Erro.
    bool Baixar();
    // After a titles form saved a title: settles it when it is open and has a
    // settlement date, or records its missing bank movement when it is
    // settled and GeraMovimento is set. The data set is positioned on the
    // title (the payables service goes to its first row).
    bool ProcessarBaixa(db::DataSet& titulo);
    // Records a bank movement for the settled title TituloMovimento and
    // links it. False with "Problemas no movimento. Movimento não gerado."
    // and the server's text in Erro.
    bool GerarMovimentoBancario();
    // Nothing is kept open between calls; both drop a prepared title.
    void FecharConsultas();
    void Liberar();

    // Whether a settlement date is one the title tables keep (later than
    // 31/12/1900; the empty date 30/12/1899 and older ones are not).
    static bool dataDeBaixaValida(const QDate& data);

protected:
    TitleCreationBase() = default;

    // The differences of the twins.
    virtual QString tabela() const = 0;
    virtual QString tabelaItens() const = 0;
    virtual QString procedimentoChave() const = 0;
    virtual QString tipoMovimento() const = 0;  // "D" receivables, "C" payables
    virtual QString origemPendente() const = 0;  // "CR", "CP"
    virtual void preencherTitulo(QVariantMap& linha) const = 0;
    virtual void preencherItem(QVariantMap& linha) const = 0;
    virtual void limparItem() = 0;
    // Just before the row is written: the key and company are set.
    virtual void ajustarAntesDeGravar(QVariantMap& linha) = 0;
    // After the lines are written (the payables' cost-centre split).
    virtual void depoisDosItens() {}
    // The settlement procedure's call, inside the transaction.
    virtual void chamarBaixa() = 0;
    // ProcessarBaixa's reading of the saved row before it settles.
    virtual void tomarDaLinha(const db::DataSet& titulo) = 0;
    // Payables go to the first row first.
    virtual void posicionar(db::DataSet& titulo) const;

    // The columns both title tables take alike.
    void preencherComuns(QVariantMap& linha) const;
    QString empresaDoTitulo() const;
    static QVariant data(const QDate& d);
    static QVariant dataDeBaixa(const QDate& d);
    static QVariant texto(const QString& t);

    // The prepared row (column -> value) and its lines.
    QVariantMap titulo_;
    QList<QVariantMap> itens_;

private:
    // SP_BANCOMOV_MANUTENCAO with the title's account, type, value and
    // dates; answers RET_REGISTRO.
    int manterMovimentoBancario(int tipo, int movimento, const QVariant& dataEfetiva);
    void manterMovimento();
    void baixarNaTransacao();
    void gerarMovimentoNaTransacao();
    QVariant dataEfetivaPendente();
    int novaChave();

    bool preparado_ = false;
    bool inserindo_ = false;
};

}  // namespace kv::finance::receivables
