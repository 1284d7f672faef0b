#!/usr/bin/env python3
"""Golden records of the payment files, written straight from each bank's
field table for one fixed case, with no code shared with the program.

The case (the same the C++ test saves through the title form):
  - company 12.345.678/0001-95, "KORVANE DISTRIBUIDORA DE PECAS E SERVICOS LTDA";
  - title 1 of supplier "FORNECEDOR DE MATERIAIS ELETRICOS LTDA", a boleto of
    bank 341 of 1.234,56 with a discount of 10,00 and a fine of 2,50, due on
    20/12/2026, issued on 01/12/2026, document "NF1234";
  - title 2 (bank 033's file only), a collection bill of 123,45 of
    "COMPANHIA DE LUZ";
  - in a file of its own, title 1 a TED of 500,00 with a discount of 5,00 and
    a fine of 1,50 of supplier "PAPELARIA CENTRAL" (AVENIDA DOS ANDRADAS 1500,
    BLOCO B, CENTRO, BELO HORIZONTE 30120-010 MG) to the account of
    "PAPELARIA CENTRAL LTDA", CPF 123.456.789-09, at bank 1, agency 3210-5,
    account 445566-7;
  - files written on 16/12/2026 at 09:30:15.

Run it to rewrite the .txt files beside it: one record per line.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

N, A = "N", "A"


def registro(campos, largura=240):
    """campos: (first, last, kind, value); positions from 1, contiguous."""
    linha = ""
    proxima = 1
    for de, ate, tipo, valor in campos:
        assert de == proxima, f"field at {de}, expected {proxima}"
        tam = ate - de + 1
        valor = str(valor)
        if tipo == N:
            assert valor.isdigit(), f"{de}-{ate}: numeric field holds {valor!r}"
            assert len(valor) <= tam, f"{de}-{ate}: {valor!r} too long"
            linha += valor.rjust(tam, "0")
        else:
            linha += valor[:tam].ljust(tam, " ")
        proxima = ate + 1
    assert proxima == largura + 1, f"record ends at {proxima - 1}"
    return linha


def centavos(reais):
    return str(round(reais * 100))


# The case.
CNPJ = "12345678000195"
RAZAO = "KORVANE DISTRIBUIDORA DE PECAS E SERVICOS LTDA"
HOJE, HORA = "16122026", "093015"
VENC, EMISSAO = "20122026", "01122026"
FORNECEDOR = "FORNECEDOR DE MATERIAIS ELETRICOS LTDA"
# Typed line of the boleto: bank 341, currency 9, free field in three blocks
# with their check digits, general check digit 7, due factor 9000, amount.
LIVRE = "1092345678901234567890123"
LINHA = "341" "9" + LIVRE[0:5] + "1" + LIVRE[5:15] + "2" + LIVRE[15:25] + "3" + "7" + "9000" + "0000123456"
FACE, DESCONTO, MULTA = 1234.56, 10.00, 2.50
PAGO = FACE - DESCONTO + MULTA
assert LINHA[37:47] == centavos(FACE).rjust(10, "0"), "the face is the bar code's amount"
CONTA48 = "83600000001" "1" "23450000000" "2" "00000000000" "3" "12345678909" "4"
BARRAS44 = CONTA48[0:11] + CONTA48[12:23] + CONTA48[24:35] + CONTA48[36:47]
LUZ, VALOR_LUZ = "COMPANHIA DE LUZ", 123.45


def banco033():
    # Bank 033 CNAB 240 payments: file layout 060, batch layout 030; boleto
    # batches of form 30 (own) and 31 (other banks) with segment J, bills
    # of form 11 (service 22) with segment O.
    convenio, agencia, conta = "CONV0330001", "123", "130004567"

    def lote(n, servico, forma):
        return registro([(1, 3, N, "033"), (4, 7, N, n), (8, 8, N, "1"), (9, 9, A, "C"), (10, 11, N, servico),
                         (12, 13, N, forma), (14, 16, N, "030"), (17, 17, A, ""), (18, 18, N, "2"),
                         (19, 32, N, CNPJ), (33, 52, A, convenio), (53, 56, N, agencia), (57, 72, A, conta),
                         (73, 102, A, RAZAO), (103, 240, A, "")])

    def trailer_lote(n, registros, soma):
        return registro([(1, 3, N, "033"), (4, 7, N, n), (8, 8, N, "5"), (9, 17, A, ""), (18, 23, N, registros),
                         (24, 41, N, centavos(soma)), (42, 59, N, "0"), (60, 240, A, "")])

    return {
        "033_cabecalho_arquivo": registro([
            (1, 3, N, "033"), (4, 7, N, "0"), (8, 8, N, "0"), (9, 17, A, ""), (18, 18, N, "2"), (19, 32, N, CNPJ),
            (33, 52, A, convenio), (53, 56, N, agencia), (57, 72, A, conta), (73, 102, A, RAZAO),
            (103, 132, A, "BANESPA"), (133, 142, A, ""), (143, 143, N, "1"), (144, 151, N, HOJE),
            (152, 157, N, HORA), (158, 163, N, "41"), (164, 166, N, "060"), (167, 171, N, "0"),
            (172, 240, A, "")]),
        "033_cabecalho_lote_31": lote(1, "20", "31"),
        "033_segmento_j": registro([
            (1, 3, N, "033"), (4, 7, N, 1), (8, 8, N, "3"), (9, 13, N, 1), (14, 14, A, "J"), (15, 15, N, "0"),
            (16, 17, N, "0"), (18, 20, N, LINHA[0:3]), (21, 21, N, LINHA[3]), (22, 22, N, LINHA[32]),
            (23, 36, N, LINHA[33:47]), (37, 61, N, LIVRE), (62, 91, A, FORNECEDOR), (92, 99, N, VENC),
            (100, 114, N, centavos(FACE)), (115, 129, N, centavos(DESCONTO)), (130, 144, N, centavos(MULTA)),
            (145, 152, N, VENC), (153, 167, N, centavos(PAGO)), (168, 182, N, "0"), (183, 202, N, "1"),
            (203, 240, A, "")]),
        "033_trailer_lote_31": trailer_lote(1, 3, PAGO),
        "033_cabecalho_lote_11": lote(2, "22", "11"),
        "033_segmento_o": registro([
            (1, 3, N, "033"), (4, 7, N, 2), (8, 8, N, "3"), (9, 13, N, 1), (14, 14, A, "O"), (15, 15, N, "0"),
            (16, 17, N, "0"), (18, 61, N, BARRAS44), (62, 91, A, LUZ), (92, 99, N, VENC), (100, 107, N, VENC),
            (108, 122, N, centavos(VALOR_LUZ)), (123, 142, A, "2"), (143, 162, A, ""), (163, 230, A, ""),
            (231, 240, A, "")]),
        "033_trailer_lote_11": trailer_lote(2, 3, VALOR_LUZ),
        "033_trailer_arquivo": registro([
            (1, 3, N, "033"), (4, 7, N, "9999"), (8, 8, N, "9"), (9, 17, A, ""), (18, 23, N, 2), (24, 29, N, 8),
            (30, 240, A, "")]),
    }


def segmento_j(banco, lote, bancoBarras, chave):
    # The FEBRABAN segment J as banks 001 (layout 030/020) and 341 (SISPAG,
    # layout 080/040) take it: face 100-114, discount 115-129, interest and
    # fine 130-144, payment date 145-152, amount paid 153-167, the company's
    # own number of the payment 183-202.
    return registro([
        (1, 3, N, banco), (4, 7, N, lote), (8, 8, N, "3"), (9, 13, N, 1), (14, 14, A, "J"), (15, 15, N, "0"),
        (16, 17, N, "0"), (18, 20, N, bancoBarras), (21, 21, N, LINHA[3]), (22, 22, N, LINHA[32]),
        (23, 36, N, LINHA[33:47]), (37, 61, N, LIVRE), (62, 91, A, FORNECEDOR), (92, 99, N, VENC),
        (100, 114, N, centavos(FACE)), (115, 129, N, centavos(DESCONTO)), (130, 144, N, centavos(MULTA)),
        (145, 152, N, VENC), (153, 167, N, centavos(PAGO)), (168, 182, N, "0"), (183, 202, A, chave),
        (203, 240, A, "")])


def banco237():
    # Bank 237 500-position payment file (Multipag): the detail of a boleto of
    # another bank (modality 31) and the trailer.
    modalidade = 31
    detalhe = registro([
        (1, 1, N, "1"), (2, 2, N, "2"), (3, 17, A, "0" + "98765432000198"), (18, 47, A, FORNECEDOR),
        (48, 87, A, "RUA A,10"), (88, 92, A, "30120"), (93, 95, A, "010"), (96, 98, A, LINHA[0:3]),
        (99, 103, A, ""), (104, 104, A, ""), (105, 117, N, "0"), (118, 119, A, ""), (120, 135, N, "1"),
        (136, 138, N, "0"), (139, 150, N, "0"), (151, 165, A, ""), (166, 173, N, "20261220"),
        (174, 181, N, "20261201"), (182, 189, N, "20261220"), (190, 190, N, "0"), (191, 194, A, LINHA[33:37]),
        (195, 204, N, centavos(FACE)), (205, 219, N, centavos(PAGO)), (220, 234, N, centavos(DESCONTO)),
        (235, 249, N, centavos(MULTA)), (250, 251, N, "05"), (252, 261, A, "1234"), (262, 263, A, ""),
        (264, 265, N, modalidade), (266, 273, N, "20261220"), (274, 276, A, ""), (277, 278, N, "01"),
        (279, 288, A, ""), (289, 289, A, "0"), (290, 291, N, "00"), (292, 373, A, ""),
        (374, 413, A, LINHA[4:9] + LINHA[10:20] + LINHA[21:31] + LINHA[32] + LINHA[3]), (414, 415, N, "00"),
        (416, 472, A, ""), (473, 477, N, "0"), (478, 478, A, ""), (479, 479, N, "0"), (480, 486, N, "54321"),
        (487, 494, A, ""), (495, 500, N, 2)], 500)
    trailer = registro([(1, 1, N, "9"), (2, 7, N, 3), (8, 24, N, centavos(PAGO)), (25, 494, A, ""),
                        (495, 500, N, 3)], 500)
    return {"237_detalhe": detalhe, "237_trailer": trailer}


TED_FACE, TED_DESCONTO, TED_MULTA = 500.00, 5.00, 1.50
TED_PAGO = TED_FACE - TED_DESCONTO + TED_MULTA
TITULAR, CPF_TITULAR = "PAPELARIA CENTRAL LTDA", "12345678909"


def creditos():
    # Bank 001 (layout 030/020), batch of credits to accounts at bank 1 (form
    # 01): segment A carries the amount paid, segment B the document's face
    # value, discount, interest (mora) and fine.
    a001 = registro([
        (1, 3, N, "001"), (4, 7, N, 1), (8, 8, N, "3"), (9, 13, N, 1), (14, 14, A, "A"), (15, 15, N, "0"),
        (16, 17, N, "0"), (18, 20, N, "000"), (21, 23, N, "001"), (24, 28, N, "3210"), (29, 29, A, "5"),
        (30, 41, N, "445566"), (42, 42, A, "7"), (43, 43, A, ""), (44, 73, A, TITULAR), (74, 93, A, "1"),
        (94, 101, N, VENC), (102, 104, A, "BRL"), (105, 119, N, "0"), (120, 134, N, centavos(TED_PAGO)),
        (135, 162, A, ""), (163, 177, N, "0"), (178, 229, A, ""), (230, 230, N, "5"), (231, 240, A, "")])
    b001 = registro([
        (1, 3, N, "001"), (4, 7, N, 1), (8, 8, N, "3"), (9, 13, N, 2), (14, 14, A, "B"), (15, 17, A, ""),
        (18, 18, N, "1"), (19, 32, N, CPF_TITULAR), (33, 62, A, "AVENIDA DOS ANDRADAS"), (63, 67, N, "1500"),
        (68, 82, A, "BLOCO B"), (83, 97, A, "CENTRO"), (98, 117, A, "BELO HORIZONTE"), (118, 125, N, "30120010"),
        (126, 127, A, "MG"), (128, 135, N, VENC), (136, 150, N, centavos(TED_FACE)), (151, 165, N, "0"),
        (166, 180, N, centavos(TED_DESCONTO)), (181, 195, N, "0"), (196, 210, N, centavos(TED_MULTA)),
        (211, 240, A, "")])
    # Bank 341 SISPAG (layout 080/040), segment A of a TED to another bank.
    a341 = registro([
        (1, 3, N, "341"), (4, 7, N, 1), (8, 8, N, "3"), (9, 13, N, 1), (14, 14, A, "A"), (15, 17, N, "000"),
        (18, 20, N, "000"), (21, 23, A, "001"), (24, 28, N, "3210"), (29, 29, A, ""), (30, 41, N, "445566"),
        (42, 42, A, ""), (43, 43, N, "7"), (44, 73, A, TITULAR), (74, 93, A, "1"), (94, 101, N, VENC),
        (102, 104, N, "009"), (105, 119, N, "0"), (120, 134, N, centavos(TED_PAGO)), (135, 149, N, "0"),
        (150, 154, A, ""), (155, 162, N, VENC), (163, 177, N, centavos(TED_PAGO)), (178, 203, A, ""),
        (204, 217, N, CPF_TITULAR), (218, 219, A, ""), (220, 224, N, "00010"), (225, 229, A, ""),
        (230, 230, N, "0"), (231, 240, A, "")])
    return {"001_segmento_a": a001, "001_segmento_b": b001, "341_segmento_a": a341}


def todos():
    r = banco033()
    r["001_segmento_j"] = segmento_j("001", 1, "341", "1")
    r["341_segmento_j"] = segmento_j("341", 1, "341", "1")
    r.update(banco237())
    r.update(creditos())
    return r


if __name__ == "__main__":
    for nome, linha in todos().items():
        with open(os.path.join(HERE, nome + ".txt"), "w", newline="") as f:
            f.write(linha + "\r\n")
    sys.exit(0)
