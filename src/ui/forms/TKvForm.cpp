#include "ui/forms/TKvForm.h"

#include "ui/forms/ProximoCampo.h"

#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "ui/forms/CodeLookup.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TLookupMaskEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kv::ui {

namespace {

const char* const kTag = "tag";

bool isInteger(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

QString padded(const QString& code, int length)
{
    return length > 0 ? code.rightJustified(length, QLatin1Char('0')) : code;
}

}  // namespace

// Lets the form see the keys of its widgets before they do.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(TKvForm* form) : QObject(form), form_(form) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Only the first delivery, to the focused widget (not its propagation to parents).
        if (widget != form_->focusWidget() || !form_->isAncestorOf(widget))
            return false;
        return form_->previewKey(widget, static_cast<QKeyEvent*>(event));
    }

private:
    TKvForm* form_;
};

TKvForm::TKvForm(QWidget* parent) : QDialog(parent) {}

TKvForm::~TKvForm()
{
    saveStatus();
}

TItemPesq& TKvForm::addPesquisa(TTipPesq kind, QLineEdit* edit, QAbstractButton* botao, QWidget* rotulo)
{
    auto item = std::make_unique<TItemPesq>();
    item->Pesquisa = kind;
    item->Edit = edit;
    item->Botao = botao;
    item->Rotulo = rotulo;
    item->index_ = int(pesquisa_.size());
    const int index = item->index_;
    pesquisa_.push_back(std::move(item));
    if (botao) {
        botao->setProperty(kTag, index);
        botao->setProperty("kvPesquisa", true);
        connect(botao, &QAbstractButton::clicked, this, [this, index] { BotaoPesquisaClick(index); });
    }
    if (edit)
        bindLeave(edit, index);
    return *pesquisa_.back();
}

void TKvForm::bindLeave(QLineEdit* edit, int index)
{
    edit->setProperty(kTag, index);
    edit->installEventFilter(this);
}

TItemPesqGrid& TKvForm::addPesquisaGrid(const TItemPesqGrid& item)
{
    pesquisaGrid_.push_back(std::make_unique<TItemPesqGrid>(item));
    return *pesquisaGrid_.back();
}

void TKvForm::setEnterAvanca(bool on)
{
    enterAvanca_ = on;
    updateKeyPreview();
}

void TKvForm::setF2Pesquisa(bool on)
{
    f2Pesquisa_ = on;
    updateKeyPreview();
}

void TKvForm::updateKeyPreview()
{
    if ((enterAvanca_ || f2Pesquisa_) && !keyPreview_)
        keyPreview_ = new KeyPreview(this);
}

bool TKvForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            kv::db::runFromUi([&] { EditExit(edit); });
    }
    return QDialog::eventFilter(watched, event);
}

// ---- lookups

bool TKvForm::lookup(TItemPesq& item, const QString& code)
{
    const LookupKind& kind = lookupKind(item.Pesquisa);
    if (kind.table.isEmpty())
        return false;
    qint64 key = 0;
    const bool found = CodeLookup::run(item, kind, code, &key);
    if (kind.readsTpRegistro) {
        tpRegistro_ = key;
        if (auto* mask = qobject_cast<TLookupMaskEdit*>(item.Edit.data()))
            DefinirChavePrimaria(mask, key);
    }
    return found;
}

void TKvForm::notFound(QLineEdit* edit, const QString& message)
{
    kv::MessageService::error(QStringLiteral("Atenção"), message);
    if (edit)
        edit->setFocus();
}

void TKvForm::EditExit(QLineEdit* edit)
{
    if (!edit || leaving_)
        return;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        if (auto* mask = qobject_cast<TLookupMaskEdit*>(edit))
            mask->ValoresChavePrimaria.clear();
        return;
    }
    bool ok = false;
    const int index = edit->property(kTag).toInt(&ok);
    if (!ok || index < 0 || index >= pesquisaCount())
        return;
    leaving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{leaving_};
    leaveItem(pesquisa(index), edit, text);
}

void TKvForm::leaveItem(TItemPesq& item, QLineEdit* edit, const QString& text)
{
    const LookupKind& kind = lookupKind(item.Pesquisa);
    if (kind.resolveTyped)
        return leaveResolved(item, edit, kind.resolveTyped(text, context(item)));
    if (!kind.looksUpOnLeave)
        return;
    if (!kind.checkMessage.isEmpty() && !isInteger(text)) {
        kv::MessageService::error(QStringLiteral("Erro"), kind.checkMessage);
        edit->setFocus();
        return;
    }
    if (!lookup(item, padded(text, kind.padTo)))
        notFound(edit, kind.notFound);
}

void TKvForm::leaveResolved(TItemPesq& item, QLineEdit* edit, const TypedCode& typed)
{
    switch (typed.outcome) {
    case TypedCode::Outcome::Nothing:
        return;
    case TypedCode::Outcome::NotFound:
        return notFound(edit, typed.message.isEmpty() ? lookupKind(item.Pesquisa).notFound : typed.message);
    case TypedCode::Outcome::Code:
        lookup(item, typed.code);
        return;
    case TypedCode::Outcome::Choose: {
        const QString code = search(typed.choose);
        if (!code.isEmpty())
            lookup(item, code);
        return;
    }
    }
}

LookupContext TKvForm::context(const TItemPesq& item)
{
    return {item.CodEmpresa, item.CampPesGrupo, item.TabPesq, item.TabPesqAlterGrupo};
}

// ---- searches

QString TKvForm::search(const LookupSearchRequest& request)
{
    return searchHook ? searchHook(request) : runLookupSearch(request);
}

QString TKvForm::grupoProdutoSearch(kv::db::DataSet* tabPesq, kv::db::DataSet* tabPesqAlter,
                                    const QString& empresa, const QString& campoRet)
{
    const LookupKind& kind = lookupKind(tpGrupoProduto);
    if (!kind.searchRequest)
        return {};
    return search(kind.searchRequest({empresa, campoRet, tabPesq, tabPesqAlter}));
}

void TKvForm::BotaoPesquisaClick(int index)
{
    if (index < 0 || index >= pesquisaCount())
        return;
    TItemPesq& item = pesquisa(index);
    if (!item.TabPesq)
        return;
    kv::db::runFromUi([&] {
        const LookupKind& kind = lookupKind(item.Pesquisa);
        if (!kind.searches())
            return;
        const LookupContext ctx = context(item);
        const QString code =
            search(kind.searchRequest ? kind.searchRequest(ctx) : genericSearchRequest(kind, ctx));
        if (code.isEmpty())
            return;
        if (!kind.searchFillsEdit) {
            lookup(item, code);
        } else if (item.Edit) {
            item.Edit->setText(code);
            leaveItem(item, item.Edit, code.trimmed());
        }
    });
    if (item.Pesquisa != tpNaoPesquisar && PesButton)
        PesButton(this, item);
}

// ---- keys

bool TKvForm::previewKey(QWidget* focused, QKeyEvent* event)
{
    const bool memo = qobject_cast<QTextEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused);
    auto* grid = qobject_cast<TKvDBGrid*>(focused);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!grid && !memo) {
        if (enter && enterAvanca_) {
            focarProximoCampo(focused);
            // An edit still runs what it does on Enter, after its exit check.
            if (auto* edit = qobject_cast<QLineEdit*>(focused); edit && edit->hasAcceptableInput())
                emit edit->returnPressed();
            // Taken here: passed on, it would also press the default button.
            return true;
        }
        if (event->key() == Qt::Key_F2 && f2Pesquisa_) {
            if (auto* edit = qobject_cast<QLineEdit*>(focused))
                for (int i = 0; i < pesquisaCount(); ++i)
                    if (pesquisa(i).Edit == edit && pesquisa(i).Botao)
                        BotaoPesquisaClick(i);
        }
        return false;
    }
    if (grid && event->key() == Qt::Key_F2 && f2Pesquisa_) {
        const QModelIndex current = grid->currentIndex();
        const QString field = current.isValid()
                                  ? grid->fieldNameAt(grid->horizontalHeader()->visualIndex(current.column()))
                                  : QString();
        for (const auto& item : pesquisaGrid_) {
            if (item->Grid != grid || item->TipPesq != tpGrupoProduto ||
                item->Campo.compare(field, Qt::CaseInsensitive) != 0)
                continue;
            kv::db::runFromUi([&] {
                const QString value =
                    grupoProdutoSearch(item->TabPesq, item->TabPesqAlter, item->CodEmpresa, item->CampRet);
                kv::db::DataSet* data = grid->dataSet();
                if (value.isEmpty() || !data)
                    return;
                if (data->state() == kv::db::DataSet::State::Browse)
                    data->edit();
                data->setValue(item->Campo, value);
            });
        }
    }
    return false;
}

// ---- stored values

void TKvForm::showEvent(QShowEvent* event)
{
    restoreStatus();
    QDialog::showEvent(event);
}

void TKvForm::restoreStatus()
{
    if (ArqIni.isEmpty())
        return;
    kv::IniFile ini(ArqIni);
    for (const QPointer<QWidget>& widget : salvaStatus_) {
        if (!widget)
            continue;
        const QString section = objectName() + widget->objectName();
        if (auto* edit = qobject_cast<QLineEdit*>(widget.data())) {
            if (qobject_cast<TLookupMaskEdit*>(edit) || !edit->inputMask().isEmpty())
                edit->setInputMask(ini.readString(section, QStringLiteral("Mask")));
            edit->setText(ini.readString(section, QStringLiteral("Value")));
        } else if (auto* combo = qobject_cast<QComboBox*>(widget.data())) {
            combo->setCurrentIndex(ini.readInteger(section, QStringLiteral("Value"), 0));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget.data())) {
            box->setChecked(ini.readBool(section, QStringLiteral("Value"), false));
        }
    }
    UltimaEmpresa = ini.readString(QStringLiteral("UltimaEmpresa"), QStringLiteral("Value"));
}

void TKvForm::saveStatus()
{
    if (ArqIni.isEmpty())
        return;
    try {
        kv::IniFile ini(ArqIni);
        for (const QPointer<QWidget>& widget : salvaStatus_) {
            if (!widget)
                continue;
            const QString section = objectName() + widget->objectName();
            if (auto* edit = qobject_cast<QLineEdit*>(widget.data())) {
                if (qobject_cast<TLookupMaskEdit*>(edit) || !edit->inputMask().isEmpty())
                    ini.writeString(section, QStringLiteral("Mask"), edit->inputMask());
                ini.writeString(section, QStringLiteral("Value"), edit->text());
            } else if (auto* combo = qobject_cast<QComboBox*>(widget.data())) {
                ini.writeInteger(section, QStringLiteral("Value"), combo->currentIndex());
            } else if (auto* box = qobject_cast<QCheckBox*>(widget.data())) {
                ini.writeBool(section, QStringLiteral("Value"), box->isChecked());
            }
        }
        ini.writeString(QStringLiteral("UltimaEmpresa"), QStringLiteral("Value"), UltimaEmpresa);
    } catch (const kv::IniFileError&) {
        // A form that closes must not fail because its settings file is read-only.
    }
}

}  // namespace kv::ui
