#pragma once

#include "invoicing/ItemNotaSaida.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv::db {
class FieldBinder;
}

namespace kv::invoicing {

class TdmNotaSaida;

// "Itens da Nota Fiscal": one item of the open invoice. The edits are bound
// to the item set of the chosen kind ("Produto", "Serviço", "Simples
// Remessa"); leaving them runs the item rules, which propose the product's
// data and taxes and recompute the item, and the form shows what the rules
// left and enables the edits by the kind and the tax situations. "&Gravar"
// checks and posts the item, "&Cancelar" and "&Sair" drop it. The invoice's
// item grids create it, preset the kind, call Habilita and show it modally.
class TfmNotaSaidaItens : public QDialog {
    Q_OBJECT
public:
    explicit TfmNotaSaidaItens(TdmNotaSaida& dm, QWidget* parent = nullptr, ItemNotaSaida::Relogio hoje = {});
    ~TfmNotaSaidaItens() override;

    // The rules of the item on screen.
    ItemNotaSaida& item() { return item_; }

    // The kind combo (0 "Produto", 1 "Serviço", 2 "Simples Remessa").
    QComboBox* DBTipo = nullptr;
    QLineEdit* dbeDivisao = nullptr;
    QPushButton* spbDivisao = nullptr;

    void Habilita(bool habilitar);
    // What showing the form does (it runs once, at the first show).
    void FormShow();

    // An edit by its component name (tests and the grids).
    QLineEdit* edit(const QString& nome) const { return edits_.value(nome); }

    // Esc and the window's close cancel a pending item as "&Cancelar" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* campo(QGridLayout* grade, int linha, int coluna, const char* nome, const QString& rotulo,
                     const char* campoDados, int largura = 90);
    QCheckBox* caixa(const char* nome, const QString& texto, const char* campoDados);
    void vincular();
    void aplicarTipo();
    void mostrarTela();
    void mudarTipo(int indice);
    void sair(QLineEdit* e, bool passou);
    void exitOf(const QString& nome);
    // F2 (or the search button) on an edit with a search.
    void pesquisar(const QString& nome);
    void gravar();
    void cancelar();
    void observacoes();
    void painelValores();
    void lerCasas();

    TdmNotaSaida& dm_;
    ItemNotaSaida item_;
    bool mostrado_ = false;
    bool vinculando_ = false;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QLabel*> rotulos_;
    QHash<QLineEdit*, QString> camposDados_;
    QHash<QCheckBox*, QString> camposCaixas_;
    QList<QPointer<db::FieldBinder>> binders_;

    QTabWidget* abas_ = nullptr;
    QWidget* abaImpostos_ = nullptr;
    QWidget* abaDifal_ = nullptr;
    QWidget* painelItens_ = nullptr;
    QLineEdit* edCfop_ = nullptr;
    QLabel* lbCfop_ = nullptr;
    QLabel* stDivisao_ = nullptr;
    QLabel* stIcms_ = nullptr;
    QLabel* stIpi_ = nullptr;
    QLabel* stEnquadramento_ = nullptr;
    QLabel* stCest_ = nullptr;
    QLabel* stPis_ = nullptr;
    QLabel* stCofins_ = nullptr;
    QLabel* lbNumero_ = nullptr;
    QLabel* numero_ = nullptr;
    QLabel* lbSaldo_ = nullptr;
    QLineEdit* edSaldo_ = nullptr;
    QComboBox* dbcbTipoIcms_ = nullptr;
    QCheckBox* ckRetida_ = nullptr;
    QCheckBox* ckFrete_ = nullptr;
    QCheckBox* ckSeguro_ = nullptr;
    QPushButton* btnGravar_ = nullptr;
    QPushButton* btnCancelar_ = nullptr;
    QPushButton* btnObservacoes_ = nullptr;
    QPushButton* btnSair_ = nullptr;
};

}  // namespace kv::invoicing
