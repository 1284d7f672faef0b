-- The numbers drawn for documents (invoices, orders, titles, cheques, bank
-- files, movements), one row per number, per company, series and kind. A
-- number is drawn inside the unit of work that writes the document, so a
-- unit rolled back gives its number back. Two workstations drawing from one
-- series meet on the key: the second waits for the first's transaction and,
-- when that commits, takes the next number.
CREATE TABLE KV_DOCUMENT_NUMBERS (
    CECODEMP                       VARCHAR(4) NOT NULL,
    SERIE                          VARCHAR(10) NOT NULL,
    KIND                           VARCHAR(30) NOT NULL,
    NUMERO                         BIGINT NOT NULL,
    DRAWN_AT                       TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    CONSTRAINT PK_KV_DOCUMENT_NUMBERS PRIMARY KEY (CECODEMP, SERIE, KIND, NUMERO)
);

-- The highest number of a series is read from the end of this index.
CREATE DESCENDING INDEX IX_KV_DOCUMENT_NUMBERS_LAST ON KV_DOCUMENT_NUMBERS (CECODEMP, SERIE, KIND, NUMERO);

-- Records the first free number from CANDIDATE on and returns it. A number
-- another transaction holds makes the insert wait for that transaction; once
-- it commits the number is taken and the next one is tried (once it rolls
-- back the number is free again and recorded here).
SET TERM ^ ;
CREATE PROCEDURE KV_DRAW_DOCUMENT_NUMBER (
    EMPRESA VARCHAR(4), SERIE_DOC VARCHAR(10), KIND_DOC VARCHAR(30), CANDIDATE BIGINT)
RETURNS (NUMERO BIGINT)
AS
BEGIN
    NUMERO = CANDIDATE;
    WHILE (1 = 1) DO
    BEGIN
        BEGIN
            INSERT INTO KV_DOCUMENT_NUMBERS (CECODEMP, SERIE, KIND, NUMERO)
            VALUES (:EMPRESA, :SERIE_DOC, :KIND_DOC, :NUMERO);
            LEAVE;
            WHEN GDSCODE unique_key_violation DO
                NUMERO = NUMERO + 1;
        END
    END
END^
SET TERM ; ^
