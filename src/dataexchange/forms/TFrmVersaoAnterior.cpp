/*
 * Collects what to migrate from the previous version, checks and confirms it, then runs the
 * migration and reports what was stored. SpeedButton_ExecClick fills an EscolhasMigracao and
 * settles the questions that can be asked beforehand; executar then migrates the registers first
 * and the titles after them, each as a part that is stored or not. emExecucao brackets the run,
 * and executando_ keeps the window open during it. The stop button only sets parar_, which the
 * migration reads through a callback while avancar lets the window's events through.
 */
#include "dataexchange/forms/TFrmVersaoAnterior.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/MigracaoVersaoAnterior.h"
#include "dataexchange/TabelaDbf.h"
#include "dataexchange/forms/TFrmDiretorio.h"
#include "dataexchange/forms/TFrmImportacaoTransp.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "users/forms/EnterMovesFocus.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::dataexchange {

// The window's own helpers (the folder's sources are compiled together).
namespace versaoanteriorjanela {

const QString kLegendaErro = QStringLiteral("KvA Marlo");

QDate dataDigitada(const QLineEdit* e)
{
    // An incomplete or impossible date, such as 31/02/2024, comes back invalid; the caller tests
    // for that.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

// Asks a yes or no question and gives true for Yes alone, so any other answer counts as a refusal.
// No is the default button because the questions lead to deletions or to a run with codes lacking.
// A plain question carries the company's caption, another kind the error caption.
bool sim(const QString& texto, MessageKind tipo = MessageKind::Question)
{
    MessageRequest r;
    r.kind = tipo;
    r.caption = tipo == MessageKind::Question ? configuracaoEmpresa().caption : kLegendaErro;
    r.text = texto;
    r.buttons = {MessageButton::Yes, MessageButton::No};
    r.defaultButton = MessageButton::No;
    return MessageService::show(r) == MessageButton::Yes;
}

}  // namespace versaoanteriorjanela

TFrmVersaoAnterior::TFrmVersaoAnterior(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmVersaoAnterior"));
    setWindowTitle(QString::fromUtf8("Integração  da Versão <DOS>"));

    SpeedButton_Diretorio = new QPushButton(QString::fromUtf8("Diretório da  Versão Anterior"), this);
    SpeedButton_Diretorio->setObjectName(QStringLiteral("SpeedButton_Diretorio"));
    EdDiretorio = new QLineEdit(QStringLiteral("C:\\Korvane"), this);
    EdDiretorio->setObjectName(QStringLiteral("EdDiretorio"));
    auto caixa = [this](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    CheckBox_CLI = caixa("CheckBox_CLI", QStringLiteral("Clientes"));
    CheckBox_FOR = caixa("CheckBox_FOR", QStringLiteral("Fornecedores"));
    CheckBox_REC = caixa("CheckBox_REC", QStringLiteral("Receita-Despesas"));
    CheckBox_PAG = caixa("CheckBox_PAG", QStringLiteral("Contas a Pagar"));
    CheckBox_RCB = caixa("CheckBox_RCB", QStringLiteral("Contas a Receber"));
    CheckBox_PER = caixa("CheckBox_PER", QString::fromUtf8("Data de Emissão"));
    MaskEdit_DE = new QLineEdit(this);
    MaskEdit_DE->setObjectName(QStringLiteral("MaskEdit_DE"));
    MaskEdit_ATE = new QLineEdit(this);
    MaskEdit_ATE->setObjectName(QStringLiteral("MaskEdit_ATE"));
    // The period fields stay hidden until CheckBox_PER is ticked; see CheckBox_PERClick.
    for (QLineEdit* e : {MaskEdit_DE, MaskEdit_ATE}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(100);
        e->hide();
    }
    Label_ATE = new QLabel(QString::fromUtf8("até"), this);
    Label_ATE->hide();

    SpeedButton_Exec = new QPushButton(QStringLiteral("Executar"), this);
    SpeedButton_Exec->setObjectName(QStringLiteral("SpeedButton_Exec"));
    SpeedButton_Sair = new QPushButton(QStringLiteral("Sair"), this);
    SpeedButton_Sair->setObjectName(QStringLiteral("SpeedButton_Sair"));
    SpeedButton4 = new QPushButton(QStringLiteral("Transportadoras"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    SpeedButton_Parar = new QPushButton(QStringLiteral("Parar"), this);
    SpeedButton_Parar->setObjectName(QStringLiteral("SpeedButton_Parar"));
    Animate = new QLabel(QStringLiteral("Copiando..."), this);
    Animate->setObjectName(QStringLiteral("Animate"));
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);
    // These belong to a run in progress and are shown and hidden together by emExecucao.
    for (QWidget* w : std::initializer_list<QWidget*>{Gauge, SpeedButton_Parar, Animate})
        w->hide();

    auto* pasta = new QVBoxLayout;
    pasta->addWidget(SpeedButton_Diretorio);
    pasta->addWidget(EdDiretorio);
    auto* caixas = new QGridLayout;
    caixas->addWidget(CheckBox_CLI, 0, 0);
    caixas->addWidget(CheckBox_FOR, 1, 0);
    caixas->addWidget(CheckBox_REC, 2, 0);
    caixas->addWidget(CheckBox_PAG, 0, 1);
    caixas->addWidget(CheckBox_RCB, 1, 1);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(CheckBox_PER);
    periodo->addWidget(MaskEdit_DE);
    periodo->addWidget(Label_ATE);
    periodo->addWidget(MaskEdit_ATE);
    periodo->addStretch();
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(Animate);
    progresso->addWidget(Gauge, 1);
    progresso->addWidget(SpeedButton_Parar);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(SpeedButton4);
    botoes->addStretch();
    botoes->addWidget(SpeedButton_Exec);
    botoes->addWidget(SpeedButton_Sair);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(pasta);
    coluna->addLayout(caixas);
    coluna->addLayout(periodo);
    coluna->addLayout(progresso);
    coluna->addStretch();
    coluna->addLayout(botoes);
    coluna->addWidget(StatusBar);
    resize(520, 300);

    connect(SpeedButton_Diretorio, &QPushButton::clicked, this,
            &TFrmVersaoAnterior::SpeedButton_DiretorioClick);
    connect(CheckBox_PER, &QCheckBox::clicked, this, &TFrmVersaoAnterior::CheckBox_PERClick);
    connect(SpeedButton_Exec, &QPushButton::clicked, this, &TFrmVersaoAnterior::SpeedButton_ExecClick);
    connect(SpeedButton_Parar, &QPushButton::clicked, this, &TFrmVersaoAnterior::SpeedButton_PararClick);
    connect(SpeedButton4, &QPushButton::clicked, this, &TFrmVersaoAnterior::SpeedButton4Click);
    connect(SpeedButton_Sair, &QPushButton::clicked, this, &QWidget::close);
    users::EnterMovesFocus::install(*this);
}

void TFrmVersaoAnterior::SpeedButton_DiretorioClick()
{
    const QString p = TFrmDiretorio::escolher(this, EdDiretorio->text());
    if (!p.isEmpty())
        EdDiretorio->setText(p);
}

void TFrmVersaoAnterior::CheckBox_PERClick()
{
    const bool marcado = CheckBox_PER->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEdit_DE, Label_ATE, MaskEdit_ATE})
        w->setVisible(marcado);
    if (marcado) {
        MaskEdit_DE->setFocus();
    } else {
        // Clearing means that ticking the box again starts from blank dates, not from a period
        // typed earlier and since hidden.
        MaskEdit_DE->clear();
        MaskEdit_ATE->clear();
    }
}

void TFrmVersaoAnterior::SpeedButton4Click()
{
    // This dialog lives on the stack, so it must not be given WA_DeleteOnClose, unlike the one
    // registered in the form table.
    TFrmImportacaoTransp f(this);
    ModalRunner::exec(f);
}

void TFrmVersaoAnterior::closeEvent(QCloseEvent* e)
{
    // executar handles events while it works, so a close can arrive in the middle of it. Letting
    // it through could take away the window whose widgets and flags the run is still using.
    if (executando_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// Switches the window between idle and running. Calls must come in pairs, true and then false: Qt
// stacks override cursors, and a missing restore would leave the wait cursor on the whole
// application. "Parar" is shown during the run and stays enabled, as it is the way to stop it.
void TFrmVersaoAnterior::emExecucao(bool sim)
{
    executando_ = sim;
    if (sim)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    for (QWidget* w : std::initializer_list<QWidget*>{Gauge, SpeedButton_Parar, Animate})
        w->setVisible(sim);
    for (QWidget* w :
         std::initializer_list<QWidget*>{SpeedButton_Sair, SpeedButton_Exec, EdDiretorio,
                                         SpeedButton_Diretorio, MaskEdit_DE, MaskEdit_ATE, CheckBox_PER})
        w->setEnabled(!sim);
    // Empties the bar for the next run; its maximum is set anew by SpeedButton_ExecClick.
    if (!sim)
        Gauge->setValue(0);
}

void TFrmVersaoAnterior::SpeedButton_ExecClick()
{
    EscolhasMigracao e;
    e.empresa = configuracaoGlobal().codigo.trimmed();
    // The migrated records go to the company in use, so without its code there is nothing to
    // migrate into.
    if (e.empresa.isEmpty()) {
        MessageService::error(versaoanteriorjanela::kLegendaErro,
                              QString::fromUtf8("Empresa não Selecionada"));
        return;
    }
    e.pasta = EdDiretorio->text().trimmed();
    e.clientes = CheckBox_CLI->isChecked();
    e.fornecedores = CheckBox_FOR->isChecked();
    e.receitasDespesas = CheckBox_REC->isChecked();
    e.pagar = CheckBox_PAG->isChecked();
    e.receber = CheckBox_RCB->isChecked();
    e.porEmissao = CheckBox_PER->isChecked();
    // The dates are read only when the period is wanted; otherwise e.de and e.ate keep their
    // defaults.
    if (e.porEmissao) {
        e.de = versaoanteriorjanela::dataDigitada(MaskEdit_DE);
        e.ate = versaoanteriorjanela::dataDigitada(MaskEdit_ATE);
        if (!e.de.isValid() || !e.ate.isValid()) {
            MessageService::error(versaoanteriorjanela::kLegendaErro, QString::fromUtf8("Data Inválida"));
            (e.de.isValid() ? MaskEdit_ATE : MaskEdit_DE)->setFocus();
            return;
        }
    }
    // All that can still refuse the run happens in this block: counting the old records, looking
    // up codes, and the questions. Leaving it early needs no clean-up, since emExecucao has not
    // been called yet.
    try {
        // At least 1, because a QProgressBar whose minimum and maximum are both 0 shows a busy
        // animation instead of a value.
        Gauge->setMaximum(qMax(1, ContarRegistrosMigracao(e)));
        if (e.titulos()) {
            const CodigosMigracao c = LerCodigosMigracao(e.empresa);
            // A code of 0 counts as not informed. It is only a warning, and is asked only for the
            // kind of title chosen: with both kinds ticked and both codes at 0 there are two
            // questions, and No to either ends the attempt.
            if (e.pagar && c.jurDespesa == 0 &&
                !versaoanteriorjanela::sim(
                    QString::fromUtf8("Código da despesa de juros não foi informada, deseja continuar?"),
                    MessageKind::Warning))
                return;
            if (e.receber && c.jurReceita == 0 &&
                !versaoanteriorjanela::sim(
                    QString::fromUtf8("Código da receita de juros não foi informada, deseja continuar?"),
                    MessageKind::Warning))
                return;
        }
        QStringList pergunta{QStringLiteral("Deseja realmente Iniciar o Processso?")};
        // What the run would erase is listed inside the confirmation itself, so the user agrees to
        // the losses and the start in one answer. Without losses the question stands alone.
        const QStringList perdas = LinhasPerdidasCadastros(e);
        if (!perdas.isEmpty())
            pergunta << QString() << QString::fromUtf8("Serão apagados:") << perdas;
        if (!versaoanteriorjanela::sim(pergunta.join('\n')))
            return;
    } catch (const ErroDbf& erro) {
        MessageService::error(versaoanteriorjanela::kLegendaErro, erro.mensagem());
        return;
    } catch (const db::DatabaseError& erro) {
        MessageService::error(versaoanteriorjanela::kLegendaErro, erro.message());
        return;
    }

    // Cleared before the run so that a stop from an earlier one does not end this one.
    parar_ = false;
    emExecucao(true);
    // executar turns the errors it catches into its closing text. An exception let out of it would
    // skip emExecucao(false) and leave the window disabled and refusing to close.
    const QString fim = executar(e);
    emExecucao(false);
    StatusBar->clear();
    MessageService::warning(QStringLiteral("Kv Marlo"), fim);
}

QString TFrmVersaoAnterior::executar(const EscolhasMigracao& e)
{
    AcompanhamentoMigracao a;
    a.avancar = [this] {
        // Held at the maximum, so more steps than were counted leave the bar full. With 0 records
        // counted the maximum is 1, and the first step already fills it.
        Gauge->setValue(qMin(Gauge->maximum(), Gauge->value() + 1));
        QApplication::processEvents();
    };
    a.situacao = [this](const QString& s) { StatusBar->setText(s); };
    a.parar = [this] { return parar_; };
    // What a record was stored without is told only when its part was
    // stored: a part rolled back stored nothing.
    QStringList notas, notasDaParte;
    a.anotar = [&notasDaParte](const QString& nota) { notasDaParte << nota; };
    // Ends a part: its notes join the final list if it was stored and are dropped if not. Clearing
    // in both cases keeps one part's notes from being counted with the next.
    const auto fecharParte = [&](bool gravada) {
        if (gravada)
            notas << notasDaParte;
        notasDaParte.clear();
    };

    bool cadastros = false;
    bool titulos = false;
    bool interrompida = false;
    QString falha;
    try {
        if (e.cadastros()) {
            // False means the part was stopped, which also keeps the titles below from being
            // tried.
            cadastros = MigrarCadastros(e, a);
            fecharParte(cadastros);
            interrompida = !cadastros;
            if (cadastros && e.receitasDespesas) {
                // The codes window is opened right after the codes were brought in, so the user
                // can complete them before they are checked. If something is still lacking, the
                // titles are not migrated, but cadastros stays true: the registers are already
                // stored and the end message has to say so.
                ui::openModal(this, QStringLiteral("TfrmCadCodigos"));
                const QString falta = ConferirCodigosMigracao(e.empresa);
                if (!falta.isEmpty()) {
                    MessageService::error(versaoanteriorjanela::kLegendaErro, falta);
                    interrompida = true;
                }
            }
        }
        if (!interrompida && e.titulos()) {
            QStringList pergunta{
                QString::fromUtf8("Deseja Gerar Cadastro de Contas e Tipos e Bancos Automático.")};
            pergunta << QString() << QString::fromUtf8("Serão apagados:")
                     << LinhasPerdidasContasTiposBancos();
            // Answering No does not cancel the titles; they are migrated all the same, with
            // recriar false.
            const bool recriar = versaoanteriorjanela::sim(pergunta.join('\n'));
            titulos = MigrarTitulos(e, recriar, a);
            fecharParte(titulos);
            interrompida = !titulos;
        }
    } catch (const AvisoMigracao& aviso) {
        // A notice from the migration ends the run as an interruption and has its own box here, so
        // falha stays empty and no second message follows.
        MessageService::warning(versaoanteriorjanela::kLegendaErro, aviso.mensagem());
        interrompida = true;
    } catch (const ErroDbf& erro) {
        falha = erro.mensagem();
    } catch (const db::DatabaseError& erro) {
        falha = erro.message();
    } catch (const std::exception& erro) {
        falha = QString::fromUtf8(erro.what());
    }
    fecharParte(false);  // the part an error stopped
    // Shown after the handlers, in one place for the three kinds of error that fill falha.
    if (!falha.isEmpty()) {
        MessageService::error(versaoanteriorjanela::kLegendaErro, falha);
        interrompida = true;
    }
    // What records were stored without follows the end message.
    const QString lista = notas.isEmpty() ? QString() : QStringLiteral("\n\n") + notas.join('\n');
    if (!interrompida)
        return QString::fromUtf8("Rotina Executada Com Exíto") + lista;
    // An interrupted run may have stored one part. If the registers went in with two notes and the
    // titles were stopped, the text has the interruption, then what ParteGravadaMigracao says for
    // cadastros true and titulos false, then a blank line and the two notes.
    return QStringLiteral("Rotina Interrompida\n") + ParteGravadaMigracao(cadastros, titulos, e) + lista;
}

}  // namespace kv::dataexchange
