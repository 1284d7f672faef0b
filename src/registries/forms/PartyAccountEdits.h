#pragma once

#include "registries/PartyAccounting.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// How one party's form keeps its accounting account.
struct PartyAccountSetup {
    PartyAccounting::Parte parte = PartyAccounting::Parte::Cliente;
    QString colunaNome;         // the name the created account takes (CL_RAZAO)
    QString editContaCompleta;  // the other system's account edit (DBEdCL_CONTACOMPLETA)
    QString colunaGrupo;        // the group of the settings record (CO_GRUPOCONTABILCLIENTE)
    QString mensagemFiscal;     // shown when the fiscal copy is refused
    QString legenda;            // the boxes' caption; empty: the module's
    // Without an accounting system of either kind both edits stay shown.
    bool ambasSemContabilidade = true;
    // A group of seven characters is group and sub-group of a grade-6 account.
    bool subGrupoNoGrupo = false;
    // The account is created only for a new party, and an edited party's
    // fiscal row keeps its own group and account.
    bool contaSoNaInclusao = false;
    // Leaving the account edit towards these buttons checks nothing.
    QList<QAbstractButton*> semConferencia;
};

// A party form's accounting account: the edit shown by the company's
// accounting kind, the account proposed at Incluir under the party's group,
// its check on leaving the edit and its search (button and F2), and after a
// save the creation of the account in the chart and the copy into the
// tax-bookkeeping module.
class PartyAccountEdits : public QObject {
    Q_OBJECT
public:
    PartyAccountEdits(QWidget& form, db::DataSet* partes, PartyAccountSetup setup);

    void GerarContaContabil();
    bool MostrarConta(const QString& conta);
    void DBEdPL_CTAExit();
    void SpContaClick();
    // Inside the save: what the steps after the commit need of the row.
    void capturar(int chave);
    // After a committed save: the chart account and the fiscal copy, each
    // reporting its own failure.
    void aposGravar(bool novo);

    QString grupoLembrado() const { return grupo_; }
    QString contaProposta() const { return proposta_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Achada { Sim, Nao, GrauRecusado };
    Achada procurar(const QString& conta, bool avisar);
    void limparRotulos();
    void estadoMudou();
    void lerConfiguracao();
    // The "not found" question; Yes puts `conta` back when given.
    void perguntarContaDesconhecida(const QString& conta);
    QString legenda() const;
    QString grupoDaParte() const;

    db::DataSet* partes_;
    PartyAccountSetup setup_;
    QLineEdit* conta_;
    QPointer<QLineEdit> contaCompleta_;
    QLabel* descricao_ = nullptr;
    QLabel* grau_ = nullptr;
    QLabel* grupoRotulo_ = nullptr;
    QToolButton* pesquisa_ = nullptr;
    bool configurada_ = false;
    bool integrarFiscal_ = false;
    QString grupoConfigurado_;
    QString grupo_;
    QString proposta_;
    int chaveGravada_ = 0;
    QString contaGravada_;
    QString nomeGravado_;
};

}  // namespace kv::registries
