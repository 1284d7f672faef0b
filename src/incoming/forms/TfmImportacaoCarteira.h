#pragma once

#include "incoming/CarteiraImportacao.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::invoicing {
class DadosImportacao;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::incoming {

// "Carteira de Importação": the company's import processes by DI, supplier,
// issue period and status, their additions and items; the import invoice
// started from the current process, and its cancellation.
class TfmImportacaoCarteira : public QWidget {
    Q_OBJECT
public:
    explicit TfmImportacaoCarteira(invoicing::DadosImportacao& dados, QWidget* parent = nullptr);
    ~TfmImportacaoCarteira() override;

    void CarregarCarteira();
    void BtnBaixarClick();
    void BtnCancelarClick();
    StatusCarteira statusEscolhido() const;

    QLineEdit* edDI = nullptr;
    QLineEdit* edFornecedor = nullptr;
    QLabel* lbFornecedor = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QRadioButton* rbStatus[5] = {};
    QPushButton* btnLocalizar = nullptr;
    QPushButton* btnBaixar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnSair = nullptr;
    ui::TKvDBGrid* dbgProcessos = nullptr;
    ui::TKvDBGrid* dbgAdicoes = nullptr;
    ui::TKvDBGrid* dbgItens = nullptr;
    QLabel* lbQuantidade[4] = {};  // pending, partly billed, completed, all
    QLabel* lbTotal[4] = {};

    // The supplier key last chosen through the search (0 before any).
    int fornecedorChave() const { return fornecedorChave_; }
    void escolherFornecedor(int chave, const QString& reduzido);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pesquisarFornecedor();
    void abrirAdicoes();
    void abrirItens();
    void marcar(const QModelIndex& indice, bool processo);
    void abrirProcesso();
    void abrirNotaDaAdicao();
    void abrirNota();
    void mostrarTotais(const TotaisCarteira& t);
    QString chaveIni() const;

    invoicing::DadosImportacao& dados_;
    int fornecedorChave_ = 0;
    bool emFaturamento_ = false;
};

}  // namespace kv::incoming
