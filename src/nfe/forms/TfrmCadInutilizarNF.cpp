#include "nfe/forms/TfrmCadInutilizarNF.h"

#include "common/ConfiguracaoEmpresa.h"
#include "nfe/TdmNfe.h"
#include "nfe/forms/TextFileFormParts.h"
#include "ui/forms/ProximoCampo.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kv::nfe {

TfrmCadInutilizarNF::TfrmCadInutilizarNF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCadInutilizarNF"));
    setWindowTitle(QStringLiteral("Inutilizar Numerção NF"));
    auto* g = new QGridLayout(this);
    auto caixa = [&](const QString& rotulo, const QString& nome, int coluna) {
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        g->addWidget(new QLabel(rotulo, this), 0, coluna);
        g->addWidget(e, 1, coluna);
        e->installEventFilter(this);
        return e;
    };
    edtSerie = caixa(QStringLiteral("Serie"), QStringLiteral("edtSerie"), 0);
    edtSerie->setMaxLength(3);
    edtNFInicial = caixa(QStringLiteral("NF Inicial"), QStringLiteral("edtNFInicial"), 1);
    edtNFInicial->setMaxLength(9);
    edtNFFinal = caixa(QStringLiteral("NF Final"), QStringLiteral("edtNFFinal"), 2);
    edtNFFinal->setMaxLength(9);
    g->addWidget(new QLabel(QStringLiteral("Justificativa"), this), 2, 0, 1, 3);
    mmJustificativa = new QPlainTextEdit(this);
    mmJustificativa->setObjectName(QStringLiteral("mmJustificativa"));
    g->addWidget(mmJustificativa, 3, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Retorno"), this), 4, 0, 1, 3);
    mmRetorno = new QPlainTextEdit(this);
    mmRetorno->setObjectName(QStringLiteral("mmRetorno"));
    mmRetorno->setReadOnly(true);
    g->addWidget(mmRetorno, 5, 0, 1, 3);
    auto* pe = new QVBoxLayout;
    g->addLayout(pe, 6, 0, 1, 3);
    btnOk = okExitBar(*this, *pe, btnSair);
    connect(btnOk, &QPushButton::clicked, this, &TfrmCadInutilizarNF::btnOkClick);
    connect(edtNFInicial, &QLineEdit::editingFinished, this, &TfrmCadInutilizarNF::edtNFInicialExit);

    InutilizacaoNfe::Opcoes o;
    o.empresa = configuracaoEmpresa().CECODEMP;
    o.usuario = users::dadosUsuario().Usuario;
    inutilizacao_ = std::make_unique<InutilizacaoNfe>(o);
    resize(480, 360);
}

TfrmCadInutilizarNF::~TfrmCadInutilizarNF() = default;

void TfrmCadInutilizarNF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    edtSerie->setFocus();
}

bool TfrmCadInutilizarNF::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* caixa = qobject_cast<QLineEdit*>(objeto);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
        const QString t = tecla->text();
        // Digits pass; any other character erases the one before the caret.
        if (caixa && !t.isEmpty() && t.at(0).isPrint() && !(t.at(0) >= u'0' && t.at(0) <= u'9')) {
            caixa->backspace();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCadInutilizarNF::edtNFInicialExit()
{
    edtNFFinal->setText(edtNFInicial->text());
}

void TfrmCadInutilizarNF::btnOkClick()
{
    TdmNfe* dm = modulo ? modulo : dmNfe;
    if (!dm)
        return;
    InutilizacaoNfe::Campos c{edtSerie->text(), edtNFInicial->text(), edtNFFinal->text(),
                              mmJustificativa->toPlainText()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gravada = inutilizacao_->Inutilizar(*dm, c);
    QApplication::restoreOverrideCursor();
    edtNFFinal->setText(c.final);
    mmJustificativa->setPlainText(c.justificativa);
    mmRetorno->setPlainText(inutilizacao_->retorno.join(QLatin1Char('\n')));
    switch (inutilizacao_->foco) {
    case InutilizacaoNfe::Caixa::Serie:
        edtSerie->setFocus();
        break;
    case InutilizacaoNfe::Caixa::Inicial:
        edtNFInicial->setFocus();
        break;
    case InutilizacaoNfe::Caixa::Justificativa:
        mmJustificativa->setFocus();
        break;
    default:
        break;
    }
    if (gravada) {
        for (QLineEdit* e : {edtSerie, edtNFInicial, edtNFFinal})
            e->clear();
        mmJustificativa->clear();
        mmRetorno->clear();
    }
}

}  // namespace kv::nfe
