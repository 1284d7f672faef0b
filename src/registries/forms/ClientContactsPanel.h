#pragma once

#include <QWidget>

class QModelIndex;

namespace kv::db {
class DataSet;
}
namespace kv::ui {
class TKvDBGrid;
class TKvPanelFerramentas;
}  // namespace kv::ui

namespace kv::registries {

// The contacts grid of the client form: editable only while the client is
// being entered or edited; its rows are written by the client's save.
class ClientContactsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ClientContactsPanel(QWidget* parent = nullptr);

    db::DataSet* QuContatos = nullptr;
    ui::TKvDBGrid* gridContatos = nullptr;
    ui::TKvPanelFerramentas* pfContatos = nullptr;

    // Shows the contacts of a client (0: none). `chaveNova`: the key new rows take.
    void carregar(int cliente);
    void setChaveNova(int chave) { chaveNova_ = chave; }
    void setEditando(bool editando);
    bool editando() const { return editando_; }
    // The rows for the save, after the row being typed is kept or dropped.
    QList<QVariantMap> linhasParaGravar();

    // Grid behaviour, public for the keys and clicks that reach them.
    void gridContatosCellClick(const QModelIndex& index);
    void gridContatosExit();

signals:
    // End in the grid: the form shows its next page.
    void proximaPagina();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int chaveNova_ = 0;
    bool editando_ = false;
};

}  // namespace kv::registries
