/*
 * Finds one open movement by document number and kind, lets the user correct it and clears it
 * through MovementClearing. The form is either searching or showing a movement, and Grupo being
 * enabled marks the second state. Typing leads through EdtDocumentoExit and BuscarDocumento to
 * mostrar, while the search button goes to mostrar directly. mostrar opens the group and sets
 * registro_, BtnGravarClick sends the edited values, and BtnCancelarClick returns to searching.
 */
#include "finance/bank/forms/TFrmBaixaChequeAviso.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/bank/forms/DocumentSearches.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {
using comum::kFormatoData;
}  // namespace

// The form starts in the searching state: the group, Baixar and Cancelar are disabled until
// mostrar has a movement to show.
TFrmBaixaChequeAviso::TFrmBaixaChequeAviso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmBaixaChequeAviso"));
    setWindowTitle(QStringLiteral("Baixa de Cheque e Aviso"));
    setMinimumWidth(520);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Documento"), this));
    EdtDocumento = new QLineEdit(this);
    EdtDocumento->setObjectName(QStringLiteral("EdtDocumento"));
    EdtDocumento->setMaxLength(12);
    topo->addWidget(EdtDocumento);
    BtnDocumento = new QToolButton(this);
    BtnDocumento->setText(QStringLiteral("Pesquisar"));
    topo->addWidget(BtnDocumento);
    rbDebito = new QRadioButton(QString::fromUtf8("Débito"), this);
    rbCredito = new QRadioButton(QString::fromUtf8("Crédito"), this);
    rbDebito->setChecked(true);
    topo->addWidget(rbDebito);
    topo->addWidget(rbCredito);
    raiz->addLayout(topo);

    Grupo = new QGroupBox(this);
    auto* g = new QGridLayout(Grupo);
    // Adds one label and field per grid row and returns the field; the group box owns both.
    const auto campo = [&](int linha, const QString& rotulo) {
        g->addWidget(new QLabel(rotulo, Grupo), linha, 0);
        auto* e = new QLineEdit(Grupo);
        g->addWidget(e, linha, 1);
        return e;
    };
    MaData_Compe = campo(0, QString::fromUtf8("Data de Compensação"));
    edData = campo(1, QString::fromUtf8("Data Lançamento"));
    // The mask fixes the slashes and lets only digits in, but does not check the date: 99/99/9999
    // can still be typed.
    for (QLineEdit* e : {MaData_Compe, edData})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    rxValor = campo(2, QStringLiteral("Valor"));
    rxValor->setAlignment(Qt::AlignRight);
    EdHistorico = campo(3, QString::fromUtf8("Histórico"));
    EdHistorico->setMaxLength(40);
    g->addWidget(new QLabel(QStringLiteral("Documento"), Grupo), 4, 0);
    lbDocumento = new QLabel(Grupo);
    g->addWidget(lbDocumento, 4, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Código"), Grupo), 5, 0);
    lbCodigo = new QLabel(Grupo);
    g->addWidget(lbCodigo, 5, 1);
    Grupo->setEnabled(false);
    raiz->addWidget(Grupo);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Baixar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    // Without this, Enter in the document field could press one of the buttons instead of just
    // finishing the field.
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    raiz->addLayout(rodape);

    // Leaving the field for Sair must not start a lookup, or a half-typed number would raise an
    // error while the user is closing the window.
    connect(EdtDocumento, &QLineEdit::editingFinished, this, [this] {
        if (!BtnSair->hasFocus())
            EdtDocumentoExit();
    });
    connect(BtnDocumento, &QToolButton::clicked, this, &TFrmBaixaChequeAviso::BtnDocClick);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdtDocumento, [this](QKeyEvent& k) { return FieldKeys::f2(k, [this] { BtnDocClick(); }); });
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmBaixaChequeAviso::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmBaixaChequeAviso::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmBaixaChequeAviso::tipo() const
{
    return rbCredito->isChecked() ? QStringLiteral("D") : QStringLiteral("C");
}

void TFrmBaixaChequeAviso::EdtDocumentoExit()
{
    // With a movement on screen the lookup is skipped, so that leaving the field again does not
    // overwrite corrections already made in the group.
    if (EdtDocumento->text().trimmed().isEmpty() || Grupo->isEnabled())
        return;
    try {
        // A number no movement carries at all is another fault than one whose
        // movements are all cleared: the user typed it wrong.
        if (!MovementClearing::documentoExiste(EdtDocumento->text())) {
            MessageService::error(QStringLiteral("KV MARLO"), QString::fromUtf8("Documento não encontrado."));
            EdtDocumento->clear();
            EdtDocumento->setFocus();
            // Enter is handled after the field's own check: the focus comes
            // back once the key has moved it on.
            QTimer::singleShot(0, EdtDocumento, [campo = EdtDocumento] { campo->setFocus(); });
            return;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
        return;
    }
    BuscarDocumento();
}

void TFrmBaixaChequeAviso::BuscarDocumento()
{
    // Repeats the guard of EdtDocumentoExit because this slot is public and can be called on its
    // own.
    if (EdtDocumento->text().trimmed().isEmpty() || Grupo->isEnabled())
        return;
    try {
        const QList<MovementClearing::Movimento> abertos = MovementClearing::abertos(EdtDocumento->text(), tipo());
        // No open movement also goes to mostrar, with record 0, so the refusal and its message
        // come from the one place that handles them. A single movement passes its own record, and
        // two or more lead to the choice below.
        if (abertos.size() <= 1) {
            mostrar(abertos.isEmpty() ? 0 : abertos.first().registro);
            return;
        }
        // Several cheques or notices under one number: the user says which.
        const int escolhido = EscolherMovimentoDoDocumento(EdtDocumento->text(), tipo());
        // 0 means the user chose none; the number stays in the field for another try.
        if (escolhido == 0) {
            EdtDocumento->setFocus();
            return;
        }
        mostrar(escolhido);
    } catch (const db::DatabaseError& e) {
        MessageService::error(QStringLiteral("KV MARLO"), e.message());
    }
}

void TFrmBaixaChequeAviso::BtnDocClick()
{
    if (Grupo->isEnabled())
        return;
    const DocumentoEscolhido escolha = PesquisarMovimentoDocumento(tipo());
    if (escolha.documento.isEmpty())
        return;
    // The signals stay blocked until the method returns, which covers the focus change made by
    // mostrar too. Otherwise leaving the field could start EdtDocumentoExit for a document already
    // chosen.
    const QSignalBlocker semSaida(EdtDocumento);
    EdtDocumento->setText(escolha.documento);
    mostrar(escolha.registro);
}

// Moves the form to the showing state. The fields are filled only after buscarMovimento has
// returned, so a refusal leaves the form searching, with the focus on the document.
void TFrmBaixaChequeAviso::mostrar(int registro)
{
    try {
        const MovementClearing::Movimento m =
            MovementClearing::buscarMovimento(EdtDocumento->text(), tipo(), registro);
        // Taken from the movement found, not from the parameter, which may be 0. This is the
        // record that BtnGravarClick clears.
        registro_ = m.registro;
        edData->setText(m.lancamento.toString(kFormatoData));
        rxValor->setText(ui::formatNumber(m.valor, QStringLiteral("#,##0.00")));
        EdHistorico->setText(m.historico);
        lbDocumento->setText(m.documento);
        lbCodigo->setText(m.codigoDescricao);
        // Has to come before setFocus below: MaData_Compe lies inside the group, and a disabled
        // widget cannot take the focus.
        Grupo->setEnabled(true);
        BtnGravar->setEnabled(true);
        BtnCancelar->setEnabled(true);
        MaData_Compe->setText(QDate::currentDate().toString(kFormatoData));
        MaData_Compe->setFocus();
    } catch (const MovementRefusal& r) {
        MessageService::error(QStringLiteral("KV MARLO"), r.mensagem());
        EdtDocumento->setFocus();
    }
}

// Sends the values as they now stand in the fields, so corrections to date, amount and history go
// along with the clearing.
void TFrmBaixaChequeAviso::BtnGravarClick()
{
    MovementClearing::PorDocumento b;
    b.documento = EdtDocumento->text();
    b.tipo = tipo();
    b.registro = registro_;
    // An incomplete or impossible date, such as 31/02/2024, becomes an invalid QDate. It is not
    // tested here but handed on to baixarDocumento.
    b.efetiva = QDate::fromString(MaData_Compe->text(), kFormatoData);
    b.lancamento = QDate::fromString(edData->text(), kFormatoData);
    try {
        // Text that is not an amount raises an exception; the user goes back to the field and
        // nothing is sent.
        b.valor = TextoParaValor(rxValor->text());
    } catch (const std::exception&) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Valor inválido."));
        rxValor->setFocus();
        return;
    }
    b.historico = EdHistorico->text();
    try {
        // After a refusal or a database error the method returns with the fields untouched, so the
        // user can correct them and press Baixar again.
        MovementClearing::baixarDocumento(b);
    } catch (const MovementRefusal& r) {
        MessageService::warning(PegarNomeModulo(), r.mensagem());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return;
    }
    // A completed clearing resets the form just as a cancel does, ready for the next document.
    BtnCancelarClick();
}

void TFrmBaixaChequeAviso::BtnCancelarClick()
{
    for (QLineEdit* e : {edData, rxValor, EdHistorico, MaData_Compe})
        e->clear();
    lbDocumento->clear();
    lbCodigo->clear();
    // Disabling the group is what lets the lookups run again, since they return at once while it
    // is enabled.
    Grupo->setEnabled(false);
    BtnGravar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    // The old record is dropped with its fields, so it cannot be sent with another document.
    registro_ = 0;
    EdtDocumento->clear();
    EdtDocumento->setFocus();
}

}  // namespace kv::finance::bank
