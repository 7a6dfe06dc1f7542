package com.veltrano.sample;

import com.veltrano.qelmap.QELMapConfig;
import com.veltrano.qelmap.QELMapSurface;
import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.GridLayout;
import java.io.IOException;
import java.util.List;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComboBox;
import javax.swing.JFrame;
import javax.swing.JList;
import javax.swing.JPanel;
import javax.swing.JScrollPane;
import javax.swing.JTextArea;
import javax.swing.ListSelectionModel;
import javax.swing.Timer;

/** The map, with the app's own controls beside it. Swing's event thread is the rendering thread. */
final class MapWindow {
    private static final int FRAME_MILLIS = 16;
    private static final int STRIDE_MILLIS = 150;
    private static final int SIDE_WIDTH = 280;
    private static final int GAP = 8;
    /** In the order of the PATHS_ constants. */
    private static final String[] PATH_MODES = {"Quickest", "Lifts only", "No lifts"};

    private final JTextArea step = message(Color.BLACK);
    private final JTextArea banner = message(new Color(0xB3, 0x47, 0x00));
    private final JList<String> destinations = new JList<>();
    private final Guide guide = new Guide(step::setText, banner::setText);
    private final MapPanel map;
    private final List<Venue.Place> places;
    private long lastFrameNanos = System.nanoTime();

    MapWindow(Phone phone, Venue venue) throws IOException {
        guide.enter(venue);
        map = new MapPanel(phone);
        places = venue.places;
        listDestinations();
    }

    void show() {
        var frame = new JFrame("QELMap");
        frame.add(map, BorderLayout.CENTER);
        frame.add(sidePanel(), BorderLayout.EAST);
        frame.setDefaultCloseOperation(JFrame.EXIT_ON_CLOSE);
        frame.setResizable(false);
        frame.pack();
        frame.setVisible(true);
        new Timer(FRAME_MILLIS, event -> drawFrame()).start();
        new Timer(STRIDE_MILLIS, event -> guide.walker.step()).start();
    }

    private void drawFrame() {
        long now = System.nanoTime();
        QELMapSurface.nativeDrawFrame((now - lastFrameNanos) / 1e9f);
        lastFrameNanos = now;
        map.showLastFrame();
    }

    private void listDestinations() {
        destinations.setListData(
                places.stream().map(place -> QELMapConfig.getPoiNameWithId(place.id)).toArray(String[]::new));
    }

    private JPanel sidePanel() {
        destinations.setSelectionMode(ListSelectionModel.SINGLE_SELECTION);
        destinations.addListSelectionListener(event -> {
            int index = destinations.getSelectedIndex();
            if (index >= 0 && !event.getValueIsAdjusting()) guide.goTo(places.get(index).id);
        });
        var list = new JScrollPane(destinations);
        list.setBorder(BorderFactory.createTitledBorder("Where to?"));

        var messages = new JPanel(new GridLayout(0, 1));
        messages.add(step);
        messages.add(banner);

        var panel = new JPanel(new BorderLayout(GAP, GAP));
        panel.setBorder(BorderFactory.createEmptyBorder(GAP, GAP, GAP, GAP));
        panel.setPreferredSize(new Dimension(SIDE_WIDTH, Phone.HEIGHT));
        panel.add(messages, BorderLayout.NORTH);
        panel.add(list, BorderLayout.CENTER);
        panel.add(controls(), BorderLayout.SOUTH);
        return panel;
    }

    private JPanel controls() {
        var modes = new JComboBox<>(PATH_MODES);
        modes.addActionListener(event -> guide.setPathMode(modes.getSelectedIndex()));
        var languages = new JComboBox<>(Language.values());
        languages.addActionListener(event -> {
            languages.getItemAt(languages.getSelectedIndex()).use();
            listDestinations();
        });
        var walk = new JButton("Walk the route");
        walk.addActionListener(event -> guide.walkTheRoute());

        var panel = new JPanel(new GridLayout(0, 1, GAP, GAP));
        panel.add(modes);
        panel.add(languages);
        panel.add(walk);
        return panel;
    }

    private static JTextArea message(Color color) {
        var area = new JTextArea(2, 0);
        area.setFont(new Font(Font.DIALOG, Font.BOLD, 14));
        area.setForeground(color);
        area.setLineWrap(true);
        area.setWrapStyleWord(true);
        area.setEditable(false);
        area.setFocusable(false);
        area.setOpaque(false);
        return area;
    }
}
