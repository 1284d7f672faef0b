/*
 * Ties the document and name edits of a client form to the client data set, through an event
 * filter on those edits and on two buttons. Leaving the document edit runs the check, then stores
 * the type and reduced code, then looks for a supplier with the same document. The accepted
 * document and type are remembered, so the save can skip a check already passed. That memory is
 * dropped whenever the data set scrolls or changes state, since it belongs to one record only.
 */
#include "registries/forms/ClientDocumentEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ClientDocumentChecks.h"
#include "registries/ClientRules.h"
#include "registries/ClientSaveService.h"
#include "registries/PartyDocumentChecks.h"
#include "ui/ExitCheckScope.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <exception>

namespace kv::registries {

namespace {

// The fields of each layout on "Outras Informações".
const char* const kPessoaJuridica[] = {"CL_CCM", "CL_INSC", "CL_SUBSTRIB", "CL_SUFRAMA",
                                       "CL_CONTRIBUINTEICMS"};
// Each name is both a column and the tail of a widget name, so an entry must match the form's
// object names to be shown and hidden with the type.
const char* const kPessoaFisica[] = {"CL_RG",      "CL_EXPEDIDOR", "CL_ORIGINALDE", "CL_TELRES1",
                                     "CL_RAMALRES1", "CL_TELRES2", "CL_RAMALRES2",  "CL_TELRES3"};

}  // namespace

// The form becomes the QObject parent and so deletes this object. It must already hold the three
// named children, because they are used here without a null test.
ClientDocumentEdits::ClientDocumentEdits(QWidget& form, db::DataSet* clientes, QWidget* cancelar,
                                         QWidget* sair, std::function<QWidget*(int)> mostrarAba)
    : QObject(&form), form_(form), clientes_(clientes), cancelar_(cancelar), sair_(sair),
      mostrarAba_(std::move(mostrarAba))
{
    documento_ = form.findChild<QLineEdit*>(QStringLiteral("DBEdCNPJ"));
    razao_ = form.findChild<QLineEdit*>(QStringLiteral("DBEdCL_RAZAO"));
    tipo_ = form.findChild<QComboBox*>(QStringLiteral("dbcbTipo"));
    for (QObject* o : {static_cast<QObject*>(documento_), static_cast<QObject*>(razao_),
                       static_cast<QObject*>(cancelar_), static_cast<QObject*>(sair_)})
        o->installEventFilter(this);
    // Without mouse tracking Qt sends move events only while a button is pressed, and the filter
    // has to see the pointer pass over these two widgets before the click.
    cancelar_->setMouseTracking(true);
    sair_->setMouseTracking(true);
    connect(tipo_, &QComboBox::currentIndexChanged, this, &ClientDocumentEdits::dbcbTipoChange);
    // A type of -1 can never equal tipo(), which is at least 0, so both resets force the save to
    // check the document again.
    connect(clientes_, &db::DataSet::stateChanged, this, [this] { tipoAceito_ = -1; });
    connect(clientes_, &db::DataSet::scrolled, this, [this] { tipoAceito_ = -1; });
    // The combo may already hold a type, and setting up the connection emits nothing, so the first
    // layout is applied by hand.
    dbcbTipoChange();
}

// A combo with no item selected (index -1) counts as type 0, which keeps -1 free to mean "nothing
// accepted yet".
int ClientDocumentEdits::tipo() const
{
    return tipo_->currentIndex() < 0 ? 0 : tipo_->currentIndex();
}

// Shows one layout and hides the other. The widgets are collected on the first call, so fields
// created later are not picked up.
void ClientDocumentEdits::dbcbTipoChange()
{
    if (!camposAchados_) {
        camposAchados_ = true;
        // For CL_CCM this tries DBEdCL_CCM and DBCoBoCL_CCM, each with its label, such as
        // lbDBEdCL_CCM. Names the form does not have are skipped.
        auto achar = [this](const char* coluna, bool daEmpresa) {
            for (const QString& prefixo : {QStringLiteral("DBEd"), QStringLiteral("DBCoBo")}) {
                const QString nome = prefixo + QLatin1String(coluna);
                if (auto* w = form_.findChild<QWidget*>(nome))
                    camposDoTipo_.append({w, daEmpresa});
                if (auto* l = form_.findChild<QLabel*>(QStringLiteral("lb") + nome))
                    camposDoTipo_.append({l, daEmpresa});
            }
        };
        for (const char* c : kPessoaJuridica)
            achar(c, true);
        for (const char* c : kPessoaFisica)
            achar(c, false);
    }
    const bool cnpj = ClientRules::usaCnpj(tipo());
    // A field is visible when its group matches the type: with a CNPJ type the company's fields
    // show and the person's hide, otherwise the reverse. The QPointer turns null if a widget was
    // deleted meanwhile.
    for (const CampoDoTipo& c : std::as_const(camposDoTipo_))
        if (c.widget)
            c.widget->setVisible(c.daEmpresa == cnpj);
}

// Each visit to the edit starts with the flag down, so an earlier pass over the buttons does not
// suppress this visit's check.
void ClientDocumentEdits::DBEdCNPJEnter()
{
    ponteiroNosBotoes_ = false;
}

// Returns false only when the document is refused; a skipped check also returns true but records
// no acceptance, so conferirNaGravacao still has to do the work.
bool ClientDocumentEdits::DBEdCNPJExit()
{
    const ui::ExitCheckScope scope;
    // Pressing a focusable button takes the focus first, so this runs before the click arrives.
    // The pointer flag lets the user cancel or leave without being held by an unfinished document.
    if (scope.nested() || ponteiroNosBotoes_ || !clientes_->isEditing())
        return true;
    const bool inserindo = clientes_->state() == db::DataSet::State::Insert;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    const int t = tipo();
    if (!ClientDocumentChecks::conferirSaida(t, documento_->text(), inserindo, empresa,
                                             PartyDocumentChecks::aceitaInvalido())) {
        // A refusal also forgets any earlier acceptance, and page 0 is brought up before the focus
        // is set, since a widget on a hidden page cannot show it.
        tipoAceito_ = -1;
        mostrarAba_(0);
        documento_->setFocus();
        return false;
    }
    // Only the digits are compared later, so retyping the same number with other punctuation still
    // counts as accepted.
    aceito_ = SomenteNumeros(documento_->text()).trimmed();
    tipoAceito_ = t;
    const QString digitos = SomenteNumeros(documento_->text()).trimmed();
    const bool automatico = ClientSaveService::numeracaoAutomatica(empresa);
    if (ClientRules::usaCnpj(t)) {
        clientes_->setValue(QStringLiteral("CL_CNPJ"), digitos);
        QString reduzido = automatico ? ClientRules::reduzidoNaSaida(t, digitos)
                                      : clientes_->value(QStringLiteral("CL_REDUZIDO")).toString();
        // The code is normalised even when it was not generated: text that is not a whole number,
        // including an empty one, becomes 0 before it is formatted with width 5.
        bool ok = false;
        const qint64 n = reduzido.trimmed().toLongLong(&ok);
        clientes_->setValue(QStringLiteral("CL_REDUZIDO"), StrZero(ok ? n : 0, 5));
        clientes_->setValue(QStringLiteral("CL_TIPO"), QStringLiteral("1"));
    } else {
        // Without automatic numbering the reduced code is left untouched here, unlike the CNPJ
        // branch, which rewrites it padded.
        if (automatico)
            clientes_->setValue(QStringLiteral("CL_REDUZIDO"), ClientRules::reduzidoNaSaida(t, digitos));
        clientes_->setValue(QStringLiteral("CL_TIPO"), QStringLiteral("2"));
    }
    // Runs last, so a supplier's values, if the user takes them, overwrite what was just stored.
    ProcuraFornecedor();
    return true;
}

// Unlike the exit check, this ignores the pointer flag and writes no column. It passes at once
// when both type and digits match the accepted pair; changing only the type is enough to check
// again.
bool ClientDocumentEdits::conferirNaGravacao()
{
    const int t = tipo();
    if (t == tipoAceito_ && SomenteNumeros(documento_->text()).trimmed() == aceito_)
        return true;
    const bool inserindo = clientes_->state() == db::DataSet::State::Insert;
    if (!ClientDocumentChecks::conferirSaida(t, documento_->text(), inserindo, configuracaoEmpresa().CECODEMP,
                                             PartyDocumentChecks::aceitaInvalido())) {
        mostrarAba_(0);
        documento_->setFocus();
        return false;
    }
    aceito_ = SomenteNumeros(documento_->text()).trimmed();
    tipoAceito_ = t;
    return true;
}

// Copies a matching supplier into the client after a confirmation whose default is No. The keys of
// the map returned are used directly as client column names, so the look-up must supply names this
// data set has.
void ClientDocumentEdits::ProcuraFornecedor()
{
    const int t = tipo();
    const auto fornecedor = ClientDocumentChecks::fornecedorComDocumento(t, documento_->text());
    if (!fornecedor)
        return;
    const QString modulo = ui::TKvRegistryForm::nomeModulo();
    const QString texto = QStringLiteral("Foi encontrado um fornecedor com o mesmo ") +
                          (ClientRules::usaCnpj(t) ? QStringLiteral("CNPJ") : QStringLiteral("CPF")) +
                          QStringLiteral("!\rDeseja importar seus dados ?");
    if (MessageService::question(modulo, texto, {MessageButton::Yes, MessageButton::No}, MessageButton::No) !=
        MessageButton::Yes)
        return;
    for (auto it = fornecedor->constBegin(); it != fornecedor->constEnd(); ++it)
        clientes_->setValue(it.key(), it.value());
}

// Restricted to inserting, so correcting the name of an existing client leaves its complete and
// trade names as they were.
void ClientDocumentEdits::DBEdCL_RAZAOExit()
{
    if (clientes_->state() != db::DataSet::State::Insert)
        return;
    const QString nome = razao_->text();
    clientes_->setValue(QStringLiteral("RAZAOCPL"), nome);
    clientes_->setValue(QStringLiteral("CL_FANTASIA"), ClientDocumentChecks::fantasiaDoNome(nome));
}

bool ClientDocumentEdits::eventFilter(QObject* watched, QEvent* event)
{
    // Qt does not support exceptions leaving an event handler, so a failure in a check or look-up
    // becomes a message here.
    try {
        if (watched == documento_ && event->type() == QEvent::FocusIn)
            DBEdCNPJEnter();
        else if (watched == documento_ && event->type() == QEvent::FocusOut)
            DBEdCNPJExit();
        else if (watched == razao_ && event->type() == QEvent::FocusOut)
            DBEdCL_RAZAOExit();
        else if ((watched == cancelar_ || watched == sair_) &&
                 (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
            BtnCancelarMouseMove();
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
    }
    // The events are observed, not consumed: the base returns false, and the edits and buttons
    // still handle them normally.
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
