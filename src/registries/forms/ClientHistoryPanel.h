#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
}

namespace kv::registries {

// The note history of the client form: the client's dated notes, newest
// first, the selected note's text, and the buttons that open the notes form
// and the search by notes.
class ClientHistoryPanel : public QWidget {
    Q_OBJECT
public:
    explicit ClientHistoryPanel(QWidget* parent = nullptr);

    db::DataSet* cdsObsCliente = nullptr;
    ui::TKvDBGrid* DBGrid3 = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;
    QPushButton* BtnAnotacoes = nullptr;
    QPushButton* Office97Button1 = nullptr;

    // Lists the notes of a client; the history is kept when `cliente` is 0.
    void carregar(int cliente);
    int cliente() const { return cliente_; }
    void setEditando(bool editando);

    // Opens the notes form for the shown client on the selected note.
    void BtnAnotacoesClick();
    // "Pesquisa por Obs": the search by notes, narrowed to the shown client.
    void Office97Button1Click();

signals:
    // The search by notes ended with a client chosen.
    void clienteEscolhido(int cliente);

private:
    void mostrarTexto();
    int cliente_ = 0;
};

}  // namespace kv::registries
