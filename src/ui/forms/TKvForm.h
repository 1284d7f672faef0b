#pragma once

#include "ui/LookupSearch.h"
#include "ui/forms/TItemPesq.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

namespace kv::ui {

class KeyPreview;

// Base form of the suite's registry and consultation forms: code edits bound
// to lookup kinds (checked and looked up when left, searched with their
// button or F2), F2 searches in grid columns, Enter moving to the next field,
// and widgets whose values are kept in an INI file from one run to the next,
// with the last company used.
//
// A form builds its widgets (setupUi) and then binds them:
//     auto& empresa = addPesquisa(tpEmpresa, ui->EdEmpresa, ui->SbEmpresa, ui->LbEmpresa);
//     addSalvaStatus(ui->EdEmpresa);
//     ArqIni = kv::iniFilePath("KVMARLO.INI");
//     setEnterAvanca(true);
class TKvForm : public QDialog {
    Q_OBJECT
public:
    using TPesButton = std::function<void(TKvForm* sender, TItemPesq& item)>;

    explicit TKvForm(QWidget* parent = nullptr);
    // Writes the stored values.
    ~TKvForm() override;

    // Binds a code edit (its tag becomes the item's index) and its search button.
    TItemPesq& addPesquisa(TTipPesq kind, QLineEdit* edit, QAbstractButton* botao = nullptr,
                           QWidget* rotulo = nullptr);
    int pesquisaCount() const { return int(pesquisa_.size()); }
    TItemPesq& pesquisa(int index) { return *pesquisa_.at(index); }
    // Binds a further edit to the leave handler of item `index`.
    void bindLeave(QLineEdit* edit, int index);

    TItemPesqGrid& addPesquisaGrid(const TItemPesqGrid& item);
    int pesquisaGridCount() const { return int(pesquisaGrid_.size()); }
    TItemPesqGrid& pesquisaGrid(int index) { return *pesquisaGrid_.at(index); }

    // Widgets whose values are stored in ArqIni.
    void addSalvaStatus(QWidget* widget) { salvaStatus_.append(widget); }

    bool EnterAvanca() const { return enterAvanca_; }
    void setEnterAvanca(bool on);
    bool F2Pesquisa() const { return f2Pesquisa_; }
    void setF2Pesquisa(bool on);

    QString ArqIni;         // INI file of the stored values; empty: nothing stored
    QString UltimaEmpresa;  // last company used, kept in ArqIni
    TPesButton PesButton;   // called after each search-button search
    // This form's search; empty: the suite's lookupSearchHook().
    LookupSearchHook searchHook;

    // TP_REGISTRO of the last type lookup (0 when not found).
    qint64 tpRegistro() const { return tpRegistro_; }

    // Lookup of a code for an item by its kind (the routine the handlers use).
    bool lookup(TItemPesq& item, const QString& code);
    // Grouped product search; returns the chosen product's `campoRet`, or empty.
    QString grupoProdutoSearch(kv::db::DataSet* tabPesq, kv::db::DataSet* tabPesqAlter,
                               const QString& empresa, const QString& campoRet);

    // Stored values: read at every show, written at destruction.
    void restoreStatus();
    void saveStatus();

public slots:
    // Leave handler of a code edit (the item is the edit's tag).
    void EditExit(QLineEdit* edit);
    // Search-button handler of item `index`.
    void BotaoPesquisaClick(int index);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class KeyPreview;
    bool previewKey(QWidget* focused, QKeyEvent* event);
    void leaveItem(TItemPesq& item, QLineEdit* edit, const QString& text);
    void leaveResolved(TItemPesq& item, QLineEdit* edit, const TypedCode& typed);
    static LookupContext context(const TItemPesq& item);
    void notFound(QLineEdit* edit, const QString& message);
    QString search(const LookupSearchRequest& request);
    void updateKeyPreview();

    std::vector<std::unique_ptr<TItemPesq>> pesquisa_;
    std::vector<std::unique_ptr<TItemPesqGrid>> pesquisaGrid_;
    QList<QPointer<QWidget>> salvaStatus_;
    bool enterAvanca_ = false;
    bool f2Pesquisa_ = false;
    qint64 tpRegistro_ = 0;
    bool leaving_ = false;
    KeyPreview* keyPreview_ = nullptr;
};

}  // namespace kv::ui
