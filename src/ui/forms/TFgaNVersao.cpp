/*
 * Fills an about box from the executable, the database and the program's INI file, and writes its
 * options back on closing. The constructor derives the titles and visible controls from the
 * program's name and keeps the INI path in ini_, which the later methods reopen. All ways of
 * closing a QDialog end in done, so the options are saved there, whichever button or key was used.
 * The side menu is reached through a callback shared by all instances.
 */
#include "ui/forms/TFgaNVersao.h"

#include "ui_TFDica.h"
#include "ui_TFgaNVersao.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/FileInformation.h"
#include "db/DatabaseError.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/NotasVersao.h"
#include "ui/forms/TFDica.h"

namespace kv::ui {

namespace {

// Holds the callback in a function-level static, which is created on first use and so is ready
// even for a call made during start-up.
std::function<void(bool)>& menuLateral()
{
    static std::function<void(bool)> mostrar;
    return mostrar;
}

QString sn(bool yes)
{
    return yes ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// The callback outlives every about box, so whatever it captures must stay valid or be replaced by
// an empty function.
void TFgaNVersao::setMostrarMenuLateral(std::function<void(bool)> mostrar)
{
    menuLateral() = std::move(mostrar);
}

TFgaNVersao::TFgaNVersao(QWidget* parent) : QDialog(parent), ui_(new Ui::TFgaNVersao)
{
    ui_->setupUi(this);
    // The dialog is not deleted on closing, so its creator keeps ownership and may read it
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    connect(ui_->BtSair, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->BtDetalhes, &QPushButton::clicked, this, &TFgaNVersao::BtDetalhesClick);

    const QString program = NomePrograma();
    TFileVersionInfo info;
    LerVersaoArquivo(executablePath(), info);
    ui_->LbVersao->setText(QStringLiteral("Versão do sistema: ") + info.fileVersion);
    const QDateTime date = DataArquivo(executablePath());
    // An executable without a readable date is shown as "0".
    ui_->LbData->setText(
        QStringLiteral("Data do sistema: ") +
        (date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("0")));
    try {
        ui_->LbVersaoBanco->setText(FormatarVersaoBanco(LerVersaoBanco()));
    } catch (const db::DatabaseError& e) {
        // A database failure costs only this one line; the rest of the box is still filled.
        MessageService::error(QString(), e.message());
    }

    QString title = program;
    QString name = program;
    // Two programs get their own titles. KVMARLO also changes the name, so its window reads "Sobre
    // o KV-GATE" and its title "KV-GATE - ERP"; any other program uses its own name for both.
    if (program == QLatin1String("KVFOLHA")) {
        title = program + QStringLiteral(" - Folha de Pagamento");
    } else if (program == QLatin1String("KVMARLO")) {
        name = QStringLiteral("KV-GATE");
        title = name + QStringLiteral(" - ERP");
    }
    ui_->LbTitulo->setText(title);
    ui_->LbTitulo2->setText(title);
    setWindowTitle(QStringLiteral("Sobre o ") + name);

    // The path is fixed here once, so done writes to the same file that was read.
    ini_ = IniPrograma(PegarNomeModulo());
    IniFile ini(ini_);
    // A missing key counts as "S", so both options start checked on a new installation.
    ui_->CkNovidades->setChecked(ini.readString(QStringLiteral("DICA"), QStringLiteral("Show"),
                                                QStringLiteral("S")) == QLatin1String("S"));
    ui_->CkMenuLateral->setChecked(ini.readString(QStringLiteral("MENU"), QStringLiteral("MenuVertical"),
                                                  QStringLiteral("S")) == QLatin1String("S"));

    const bool semNotas = program == QLatin1String("VAZUV") || program == QLatin1String("KVSPED");
    // These two programs show neither the notes button nor their option.
    ui_->CkNovidades->setVisible(!semNotas);
    ui_->BtDetalhes->setVisible(!semNotas);
    ui_->Bevel1->setVisible(!semNotas);
    ui_->CkMenuLateral->setVisible(program != QLatin1String("KV_GATE"));
}

TFgaNVersao::~TFgaNVersao() = default;

void TFgaNVersao::BtDetalhesClick()
{
    TFDica notes(this);
    IniFile ini(ini_);
    // The box in the notes has the opposite sense: it is checked when the stored value is "N",
    // whereas CkNovidades is checked for "S". It is read from the file, so a change in CkNovidades
    // that is not saved yet does not show here.
    notes.ui()->CkNaoMostrar->setChecked(ini.readString(QStringLiteral("DICA"), QStringLiteral("Show"),
                                                        QStringLiteral("S")) == QLatin1String("N"));
    ModalRunner::exec(notes);
}

void TFgaNVersao::done(int result)
{
    try {
        IniFile ini(ini_);
        // Only the main module's INI file gets the side menu option, and only there is the menu
        // changed at once.
        if (ini_.endsWith(QLatin1String("KVMARLO.ini"))) {
            ini.writeString(QStringLiteral("MENU"), QStringLiteral("MenuVertical"),
                            sn(ui_->CkMenuLateral->isChecked()));
            // An unset callback is skipped, since calling it would throw.
            if (menuLateral())
                menuLateral()(ui_->CkMenuLateral->isChecked());
        }
        ini.writeString(QStringLiteral("DICA"), QStringLiteral("Show"), sn(ui_->CkNovidades->isChecked()));
    } catch (const IniFileError& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
    }
    // Outside the try, so the dialog closes even when the INI file can't be written.
    QDialog::done(result);
}

}  // namespace kv::ui
