// The bare counterpart of the program's start to its login window: a Qt
// program that shows one dialog with the login's widgets (a list, two
// edits, their labels and two buttons), says so and ends. Its texts make it
// load the fonts as any window with text must; with no widget at all the
// pair would weigh the font configuration, not the program's start. With
// --empty it shows the dialog without widgets (the floor of any Qt window).
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    const auto show = [&dialog] {
        dialog.resize(380, 220);
        dialog.show();
        QCoreApplication::processEvents();
        std::printf("dialog shown\n");
        std::fflush(stdout);
        std::_Exit(0);
    };
    if (argc > 1 && qstrcmp(argv[1], "--empty") == 0)
        show();
    dialog.setWindowTitle(QStringLiteral("Korvane"));
    auto* form = new QFormLayout;
    auto* programa = new QComboBox;
    programa->addItem(QStringLiteral("Korvane"));
    form->addRow(QStringLiteral("&Programa:"), programa);
    form->addRow(QString::fromUtf8("&Usuário:"), new QLineEdit);
    auto* senha = new QLineEdit;
    senha->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("&Senha:"), senha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(new QPushButton(QStringLiteral("OK")));
    botoes->addWidget(new QPushButton(QStringLiteral("&Fechar")));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(botoes);
    show();
}
