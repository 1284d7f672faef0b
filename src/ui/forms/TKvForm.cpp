#include "ui/forms/TKvForm.h"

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
const QString kAtencao = QStringLiteral("Atenção");
const QString kErro = QStringLiteral("Erro");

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

int scalarCount(const QString& sql, const QVariantMap& params)
{
    kv::db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    return int(query.field(0).asInteger());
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
    kv::MessageService::error(kAtencao, message);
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
    if (item.Pesquisa == tpFornecedor)
        return leaveFornecedor(item, edit, text);
    if (item.Pesquisa == tpDespesas)
        return leaveDespesas(item, edit, text);
    if (!kind.looksUpOnLeave)
        return;
    if (!kind.checkMessage.isEmpty() && !isInteger(text)) {
        kv::MessageService::error(kErro, kind.checkMessage);
        edit->setFocus();
        return;
    }
    if (!lookup(item, padded(text, kind.padTo)))
        notFound(edit, kind.notFound);
}

void TKvForm::leaveFornecedor(TItemPesq& item, QLineEdit* edit, const QString& text)
{
    const LookupKind& kind = lookupKind(tpFornecedor);
    const QString empresa = item.CodEmpresa.trimmed();
    const QString companyFilter = empresa.isEmpty() ? QString() : QStringLiteral(" and cecodemp = :empresa");
    QVariantMap params{{QStringLiteral("reduzido"), text}};
    if (!empresa.isEmpty())
        params.insert(QStringLiteral("empresa"), item.CodEmpresa);
    const int count = scalarCount(
        QStringLiteral("select count(*) from fornecedores where fo_reduzido = :reduzido") + companyFilter,
        params);
    if (count == 0)
        return notFound(edit, kind.notFound);
    QString code;
    if (count == 1) {
        kv::db::DataSet query(
            QStringLiteral("select cfcodigo from fornecedores where fo_reduzido = :reduzido") +
            companyFilter);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            query.setParam(it.key(), it.value());
        query.open();
        code = query.field(0).asString();
    } else {
        LookupSearchRequest request;
        request.Titulo = request.Tabela = QStringLiteral("Fornecedores");
        request.Empresa = item.CodEmpresa;
        request.CampoChave = request.CampoRegistro = QStringLiteral("cfcodigo");
        request.CodGrid = 17;
        request.Query = item.TabPesq;
        request.CampoFiltro = QStringLiteral("fo_reduzido");
        request.ValorFiltro = text;
        request.MostrarTodos = true;
        code = search(request);
        if (code.isEmpty())
            return;
    }
    lookup(item, code);
}

void TKvForm::leaveDespesas(TItemPesq& item, QLineEdit* edit, const QString& text)
{
    const LookupKind& kind = lookupKind(tpDespesas);
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString grupo = dot < 0 ? text : text.left(dot).trimmed();
    const QString subItem = dot < 0 ? QString() : text.mid(dot + 1).trimmed();
    if (grupo.isEmpty() || subItem.isEmpty())
        return;
    if (!isInteger(grupo) || !isInteger(subItem))
        return notFound(edit, QStringLiteral("Código de despesa inválido !"));
    kv::db::DataSet query(
        QStringLiteral("select ds_registro from despesas"
                       " where ds_cod1 = :grupo and ds_cod2 = :item and CECODEMP = :empresa"));
    query.setParam(QStringLiteral("grupo"), grupo.toInt());
    query.setParam(QStringLiteral("item"), subItem.toInt());
    query.setParam(QStringLiteral("empresa"), item.CodEmpresa);
    query.open();
    if (query.isEmpty())
        return notFound(edit, kind.notFound);
    QString code = query.field(0).asString();
    if (query.recordCount() > 1) {
        LookupSearchRequest request;
        request.Titulo = QStringLiteral("Código de Despesas");
        request.Tabela = QStringLiteral("Despesas");
        request.Empresa = item.CodEmpresa;
        request.CampoChave = request.CampoRegistro = QStringLiteral("ds_registro");
        request.CodGrid = 36;
        request.Query = item.TabPesq;
        request.CampoFiltro = QStringLiteral("ds_cod1");
        request.ValorFiltro = grupo;
        request.CampoFiltro2 = QStringLiteral("ds_cod2");
        request.ValorFiltro2 = subItem;
        request.MostrarTodos = true;
        code = search(request);
        if (code.isEmpty())
            return;
    }
    lookup(item, code);
}

// ---- searches

QString TKvForm::search(const LookupSearchRequest& request)
{
    return searchHook ? searchHook(request) : runLookupSearch(request);
}

LookupSearchRequest TKvForm::genericRequest(const TItemPesq& item, const LookupKind& kind) const
{
    LookupSearchRequest request;
    request.Titulo = kind.searchTitle;
    request.Tabela = kind.searchTable;
    request.Empresa = kind.searchWithoutCompany ? QString() : item.CodEmpresa;
    request.CampoChave = request.CampoRegistro =
        kind.returnedField.isEmpty() ? item.CampPesGrupo : kind.returnedField;
    request.CodGrid = kind.searchGrid;
    request.Query = item.TabPesq;
    return request;
}

QString TKvForm::grupoProdutoSearch(kv::db::DataSet* tabPesq, kv::db::DataSet* tabPesqAlter,
                                    const QString& empresa, const QString& campoRet)
{
    LookupSearchRequest request;
    request.kind = LookupSearchRequest::Kind::Grouped;
    request.Empresa = empresa;
    request.CampoRegistro = campoRet;
    if (scalarCount(QStringLiteral("select count(*) from grupoproduto"), {}) == 0) {
        request.Titulo = QStringLiteral("Produtos");
        request.Tabela = QStringLiteral("Produtos");
        request.Query = tabPesqAlter;
        request.CodGrid = 6;
        request.CampoChave = QStringLiteral("Pr_REGISTRO");
    } else {
        request.Titulo = QStringLiteral("Grupo Produtos");
        request.Tabela = QStringLiteral("GrupoProduto");
        request.Query = tabPesq;
        request.CodGrid = 18;
        request.CampoChave = QStringLiteral("GR_REGISTRO");
    }
    return search(request);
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
        switch (item.Pesquisa) {
        case tpNaoPesquisar:
        case tpItensVistoria:
        case tpTecnicos:
            break;
        case tpEmpresa: {
            const QString code = search(genericRequest(item, kind));
            if (!code.isEmpty() && item.Edit) {
                item.Edit->setText(code);
                leaveItem(item, item.Edit, code.trimmed());
            }
            break;
        }
        case tpGrupoProduto: {
            const QString code =
                grupoProdutoSearch(item.TabPesq, item.TabPesqAlterGrupo, item.CodEmpresa, item.CampPesGrupo);
            if (!code.isEmpty())
                lookup(item, code);
            break;
        }
        case tpGrupoLancamentos: {
            LookupSearchRequest request;
            request.kind = LookupSearchRequest::Kind::Grouped;
            request.Empresa = item.CodEmpresa;
            request.CampoRegistro = item.CampPesGrupo;
            if (scalarCount(QStringLiteral("select count(*) from contas"), {}) == 0) {
                request.Titulo = QStringLiteral("Movimento Bancário");
                request.Tabela = QStringLiteral("Vw_BancoMov");
                request.Query = item.TabPesqAlterGrupo;
                request.CodGrid = 6;
                request.CampoChave = QStringLiteral("Mb_Registro");
            } else {
                request.Titulo = QStringLiteral("Conta Corrente");
                request.Tabela = QStringLiteral("Vw_Contas");
                request.Query = item.TabPesq;
                request.CodGrid = 40;
                request.CampoChave = QStringLiteral("Ct_Codigo");
            }
            const QString code = search(request);
            if (!code.isEmpty())
                lookup(item, code);
            break;
        }
        case tpFornecedor: {
            LookupSearchRequest request;
            request.Titulo = request.Tabela = QStringLiteral("Fornecedores");
            request.Empresa = item.CodEmpresa;
            request.CampoChave = request.CampoRegistro = QStringLiteral("CfCodigo");
            request.CodGrid = 11;
            request.Query = item.TabPesq;
            request.TituloStatus = QStringLiteral("Tipo de Cadastro");
            request.CampoStatus = QStringLiteral("FO_TIPO");
            request.CampoSituacao = QStringLiteral("FO_STATUS");
            const QString code = search(request);
            if (!code.isEmpty())
                lookup(item, code);
            break;
        }
        default: {
            const QString code = search(genericRequest(item, kind));
            if (!code.isEmpty())
                lookup(item, code);
            break;
        }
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
            focusNextChild();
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
