#pragma once

#include "finance/recurring/EconomicIndices.h"
#include "finance/recurring/RecurringServices.h"
#include "users/Rights.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::finance::recurring {

// "Índices Econômicos": the indices contracts are readjusted by, moved
// through in code order, each saved or deleted in a transaction of its own.
// "&Atualiza Indice" opens the values of the index shown.
class TFrmIndicesEconomicos : public QWidget {
    Q_OBJECT
public:
    using Request = EconomicIndicesRequest;
    using Result = EconomicIndicesResult;

    // `direitos`: the user's rights on the form, which hold from the moment
    // it opens (every right when none are given).
    explicit TFrmIndicesEconomicos(QWidget* parent = nullptr, const users::Rights& direitos = todosOsDireitos());

    static users::Rights todosOsDireitos();

    void applyRequest(const EconomicIndicesRequest& pedido);
    EconomicIndicesResult handBack() const;

    // The index search (the search dialog by default): the chosen key, 0
    // when cancelled.
    std::function<int()> pesquisaIndice;
    // Opens the values window of the index shown (by class name by default).
    std::function<void(const EconomicIndexValuesRequest&)> abrirValores;

    bool editando() const { return editando_; }
    const EconomicIndices::Indice* atual() const;

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QRadioButton* RbMoeda = nullptr;
    QRadioButton* RbFator = nullptr;
    QToolButton* TBtnIncluir = nullptr;
    QToolButton* TBtnEditar = nullptr;
    QToolButton* TBtnExcluir = nullptr;
    QToolButton* TBtnLocalizar = nullptr;
    QToolButton* TBtnPrimeiro = nullptr;
    QToolButton* TBtnAnterior = nullptr;
    QToolButton* TBtnProximo = nullptr;
    QToolButton* TBtnUltimo = nullptr;
    QPushButton* BtnGravar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnAtualizaIndice = nullptr;

public slots:
    void TBtnIncluirClick();
    void TBtnEditarClick();
    void TBtnExcluirClick();
    void TBtnLocalizarClick();
    void DBEdCodigoExit();
    void BtnGravarClick();
    void BtnCancelarClick();
    void BtnAtualizaIndiceClick();
    void mover(int passo);  // -2 first, -1 prior, 1 next, 2 last

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recarregar(int registroMostrado);
    void mostrar();
    void atualizarEstado();
    QString legenda() const;

    QList<EconomicIndices::Indice> lista_;
    int posicao_ = -1;  // in lista_, -1 none shown
    bool editando_ = false;
    users::Rights direitos_;
    bool inserindo_ = false;
    bool travado_ = false;  // an existing index reached by typing its code
};

}  // namespace kv::finance::recurring
